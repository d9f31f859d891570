#pragma once

#include "schema/schema.h"

// The sections that schema.cpp joins into the two catalogs.
namespace qorin::schema {

Catalog shellTables();
Catalog masterTables();
Catalog noteTables();
Catalog bankTables();
Catalog payrollTables();
Catalog billingTables();
/// Stored empty; builders make their work tables from them.
Catalog templates();
Catalog checkLayoutTables();
/// Records of files that have no stored template.
Catalog unstoredLayouts();

Fields series(const char* prefix, int count, const Field& like);
Fields chkiFields();
Fields rmtsFields();
Fields mediasFields();

}  // namespace qorin::schema
