#pragma once

#include "content/Yaml.h"

namespace support {

// Content written in the test itself. Its faults name the file "test.yaml".
inline engine::Data Yaml(const std::string& text)
{
    return content::ParseYaml(text, "test.yaml");
}

}
