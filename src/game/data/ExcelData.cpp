/*
 * Turns the text cells of a row into typed values, and sends bad ones out through Refuse with the
 * row and column named. Numbers are first read as text, so a missing column is caught in one
 * place.
 */
#include "game/data/ExcelData.h"

#include "engine/core/Strings.h"
#include "engine/data/Data.h"

namespace game {
namespace {

template <class Number>
Number ReadNumber(const ExcelRowReader& reader, std::string_view column, std::string_view expected)
{
    std::string text;
    reader.Read(column, text);
    const auto value = TryParse<Number>(text);
    // Refuse does not return, so the value below is there to be taken.
    if (!value)
        reader.Refuse(column, fmt::format("\"{}\" is not {}", text, expected));
    return *value;
}

}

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
    cell = ReadNumber<int>(*this, column, "a whole number of 32 bits");
}

void ExcelRowReader::Read(std::string_view column, float& cell) const
{
    cell = ReadNumber<float>(*this, column, "a number");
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
    // The first cell stands for the row, as tables begin with their id. A row without cells gets
    // an empty name instead of a read past the end.
    row.Refuse(fmt::format("row {}, column {}: {}", row.items.empty() ? "" : row.items.front().text, column, reason));
}

}
