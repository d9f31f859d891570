#pragma once

#include "shell/rules/media.h"
#include "support/office.h"

/// A small company, and its daily work as the screens hand it to the rules, saved through their own save.
namespace qorin::stress {

inline constexpr int kEmployees = 5;
inline constexpr int kCustomers = 4;
inline constexpr int kNetPay = 30'000;
inline constexpr int kMonthlySales = 700;

/// An account with a check book, employees, customers with a sale in each month of 115, a supplier
/// with a bill, templates, and goods P1 at the price of 0.
void foundCompany(test::Office& office);

/// What a user types for the note or the remittance that the amount tells from all others.
Assignments noteValues(int amount);
Assignments remittanceValues(int amount);

// Each of these saves one row, which the amount tells from all others.
void receiveNote(Database& database, int amount);
void issueCheck(Database& database, int amount);
void addRemittance(Database& database, int amount);
void addPayableLine(Database& database, int amount);
/// Reads P1, and saves it one dollar dearer.
void raisePrice(Database& database);
/// The first check, with its lines.
void deleteCheck(Database& database);

void generatePay(Database& database, int month);
void transferPay(Database& database, int month);
void generateSalesBills(Database& database, int month);
void handOverPayables(Database& database);

/// Each sends whatever is unsent. False when there is nothing, or another workstation was quicker.
bool sendRemittances(Workstation& station, QChar drive);
bool sendTransfers(Workstation& station, QChar drive);
bool sendNotes(Workstation& station, QChar drive);

/// Lines of the bank's files: the debit of check AB0000001, and the cashing of the note of 100 dollars.
QByteArray statementLine();
QByteArray collectionLine();
QByteArray directoryLine(const char* branch);

}  // namespace qorin::stress
