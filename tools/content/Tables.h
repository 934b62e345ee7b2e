#pragma once

#include "content/Files.h"
#include "engine/data/Data.h"

namespace content {

class Report;

// A list with one map to each row of the CSV file. Its first row names the columns.
engine::Data ReadTable(const SourceFile& file, Report& report);

}
