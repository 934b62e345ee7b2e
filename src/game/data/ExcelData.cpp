#include "game/data/ExcelData.h"

#include "engine/core/Strings.h"
#include "engine/data/Data.h"

namespace game {

std::vector<ExcelRowReader> ExcelRowReader::RowsOf(const Data& table)
{
    return std::vector<ExcelRowReader>(table.AsList().begin(), table.AsList().end());
}

void ExcelRowReader::Read(std::string_view column, std::string& cell) const
{
    const Data* value = row.Find(column);
    if (!value)
        Refuse(column, "the table has no such column");
    cell = value->text;
}

void ExcelRowReader::Read(std::string_view column, int& cell) const
{
    std::string text;
    Read(column, text);
    const auto value = TryParse<int>(text);
    if (!value)
        Refuse(column, fmt::format("\"{}\" is not a whole number of 32 bits", text));
    cell = *value;
}

void ExcelRowReader::Read(std::string_view column, float& cell) const
{
    std::string text;
    Read(column, text);
    const auto value = TryParse<float>(text);
    if (!value)
        Refuse(column, fmt::format("\"{}\" is not a number", text));
    cell = *value;
}

void ExcelRowReader::Try(std::string_view column, const std::function<void()>& step) const
{
    try {
        step();
    } catch (const Error& fault) {
        Refuse(column, fault.what());
    }
}

void ExcelRowReader::Refuse(std::string_view column, std::string_view reason) const
{
    row.Refuse(fmt::format("row {}, column {}: {}", row.items.empty() ? "" : row.items.front().text, column, reason));
}

}
