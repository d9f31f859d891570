/*
 * Gives the permission numbers that payroll screens can put in their settings.
 */
#pragma once

namespace qorin::payroll {

inline constexpr int kPersonnelRight = 16;
inline constexpr int kSalaryDataRight = 17;
inline constexpr int kPayRight = 18;
inline constexpr int kSlotsRight = 19;

}  // namespace qorin::payroll
