#pragma once

namespace qorin {

/// The settings of the whole process that must be made before anything else runs: before the first
/// thread, the first allocation of a job and the first regular expression.
void settleProcess();

}  // namespace qorin
