#pragma once

#include "content/Files.h"
#include "engine/data/Data.h"

namespace content {

class Report;

struct Document {
    SourceFile file;
    engine::Data data;
};

// The YAML files of a folder, each merged over whatever it `extends`. Bases and faulty files are left out.
std::vector<Document> ReadDocuments(const SourceFolder& folder, Report& report);

}
