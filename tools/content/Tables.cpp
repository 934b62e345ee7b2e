/*
 * Turns a CSV file into a list of maps whose keys come from its first row. CsvReader feeds libcsv
 * one line at a time, and the callbacks EndCell and EndRow gather the cells into rows as the
 * parser finishes them. ReadTable then splits off the header and names the cells of the other rows
 * by it. The header is checked outside report.Attempt and the rows inside it, so a row that fails
 * is merely left out.
 */
#include "content/Tables.h"

#include "content/Report.h"
#include "engine/core/Strings.h"

#include <csv.h>

#include <algorithm>
#include <utility>

namespace content {
namespace {

using engine::Data;

// Reads a CSV text as rows of cells, each with its line.
class CsvReader {
public:
    explicit CsvReader(const std::string& label) : file(std::make_shared<const std::string>(label))
    {
        // Without these flags libcsv would put up with stray quotation marks and with a quotation
        // still open at the end.
        csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    }

    ~CsvReader() { csv_free(&parser); }
    // The parser owns a buffer, which a copy would free a second time.
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The line is not set back to 1, so a reader serves for one text.
    Data Read(std::string_view text)
    {
        // Spreadsheet programs like to start with a byte order mark.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);

        table = Here(Data::Kind::List);
        // Each piece gets its newline back, since that is what ends a row. Blank lines make no
        // row, and so neither does the empty piece after a final newline.
        for (std::string piece : engine::Split(text, '\n')) {
            piece += '\n';
            if (csv_parse(&parser, piece.data(), piece.size(), EndCell, EndRow, this) != piece.size())
                Here(Data::Kind::Nothing).Refuse("a quotation mark is out of place");
            ++line;
        }
        if (csv_fini(&parser, EndCell, EndRow, this) != 0)
            Here(Data::Kind::Nothing).Refuse("a quotation never ends");
        return std::move(table);
    }

private:
    Data Here(Data::Kind kind) const { return {.kind = kind, .file = file, .line = line}; }

    static void EndCell(void* text, std::size_t size, void* self)
    {
        auto& reader = *static_cast<CsvReader*>(self);
        Data& cell = reader.cells.emplace_back(reader.Here(Data::Kind::Text));
        cell.text = std::string_view(static_cast<const char*>(text), size);
    }

    static void EndRow(int /*terminator*/, void* self)
    {
        auto& reader = *static_cast<CsvReader*>(self);
        // The exchange leaves cells empty for the next row. The map's entries have no keys until
        // NameCells gives them some.
        reader.table.items.emplace_back(reader.Here(Data::Kind::Map)).items = std::exchange(reader.cells, {});
    }

    csv_parser parser{};
    std::shared_ptr<const std::string> file;
    int line = 1;
    Data table;
    std::vector<Data> cells;
};

void CheckHeader(const Data& header)
{
    for (const Data& column : header.items)
        if (column.text.empty() || std::ranges::count(header.items, column.text, &Data::text) > 1)
            column.Refuse(fmt::format("the column \"{}\" needs a name of its own", column.text));
}

void NameCells(Data& row, const Data& header)
{
    // Cells are matched by position, so the counts must agree before the header is indexed. Under
    // the header id,name the row 7,Lamp gives id the text 7 and name the text Lamp.
    if (row.items.size() != header.items.size())
        row.Refuse(fmt::format("the row has {} cells for {} columns", row.items.size(), header.items.size()));
    for (std::size_t column = 0; column < row.items.size(); ++column)
        row.items[column].key = header.items[column].text;
}

}

Data ReadTable(const SourceFile& file, Report& report)
{
    Data table = CsvReader(file.label).Read(ReadFile(file.path));
    std::vector<Data> rows = std::exchange(table.items, {});
    if (rows.empty())
        table.Refuse("the names of the columns are missing");

    CheckHeader(rows.front());
    for (auto row = rows.begin() + 1; row != rows.end(); ++row)
        if (report.Attempt(file.label, [&] { NameCells(*row, rows.front()); }))
            table.items.push_back(std::move(*row));
    return table;
}

}
