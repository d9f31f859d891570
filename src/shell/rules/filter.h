#pragma once

#include "platform/store/condition.h"
#include "platform/store/row.h"

/// The conditions of the filter builder, one row each, and what they select.
namespace qorin::filter {

inline const QStringList kComparisons = {"近似", "=", "<>", ">", ">=", "<", "<=", "空白"};

/// An empty list of conditions.
RowSet whereDB();
Row blankCondition(const RowSet& conditions);
/// The fields that a condition can name.
QStringList whereFields(const Table& table);

/// Gives a condition the defaults of the field that it names.
void setDefaults(Row& condition, const Table& table, const QDateTime& now, int yearDigits);
/// What a condition compares with; none when its text does not read as its field's type.
std::optional<Value> valueOf(const Row& condition, const Table& table, Date today, int yearDigits);
/// "And" binds more tightly than "or". Conditions that name no field are left out.
Condition WhereList(const RowSet& conditions, const Table& table, Date today, int yearDigits);

}  // namespace qorin::filter
