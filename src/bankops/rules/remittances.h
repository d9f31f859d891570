#pragma once

#include "platform/store/database.h"
#include "platform/store/serial.h"

namespace qorin::bankops {

/// The next values of `匯款編號`, for the transaction that appends the remittances.
Serial remittanceNumbers(Database& database);

/// In number order.
Query unsentRemittances(Database& database);

/// Why a remittance cannot be saved; empty when it can.
QString remittanceFault(const Row& remittance);
QString remittanceTemplateFault(const Row& remittanceTemplate);

/// Gives a remittance or a template the name, account and ID of a row of `ctrl`.
void takePayee(Row& remittance, const Row& partner);

/// Appends a remittance for each template of that kind of payee (of every kind, when it is empty), all
/// or none. Answers the last of them.
std::optional<Row> generateRemittances(Database& database, const QString& payeeKind);

}  // namespace qorin::bankops
