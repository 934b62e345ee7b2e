/*
 * Makes a row type and a table type from one list of columns, so that fields, reading and getters
 * cannot drift apart. Loading takes two steps: Load parses the rows into `items`, and Init then
 * indexes them by key. Find and the getters go through that index, so they need Init to have run
 * after the latest Load. The row types also work without the table, which is how TableCheck uses
 * them.
 */
#pragma once

#include "game/Prelude.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
struct Data;
}

namespace game {

// Reads the cells of one row, and refuses a bad one with its table, row and column.
class ExcelRowReader {
public:
    explicit ExcelRowReader(const Data& rowData) : row(rowData) {}

    // The type of the cell picks the overload, and EXCEL_READ relies on that. A column of a new
    // type needs a Read of its own here.
    void Read(std::string_view column, int& cell) const;
    void Read(std::string_view column, float& cell) const;
    void Read(std::string_view column, std::string& cell) const;

    // The rows of a table asset.
    static std::vector<ExcelRowReader> RowsOf(const Data& table);

    // Callers count on this never returning: they use a value or iterator right after the test
    // that would have refused it.
    [[noreturn]] void Refuse(std::string_view column, std::string_view reason) const;

    // Lays any Error of the step at this column's door.
    void Try(std::string_view column, const std::function<void()>& step) const;

private:
    // A reference, not a copy, so the table must outlive its readers.
    const Data& row;
};

struct ExcelItemBase {};

// T must offer Key() and ReadCells(), as the rows made by EXCEL_TABLE do.
template <class T>
class ExcelDataBase {
public:
    // The index holds positions in this list, so adding, removing or sorting rows calls for
    // another Init.
    std::vector<T> items;

    void Load(const Data& table)
    {
        items.clear();
        for (const ExcelRowReader& reader : ExcelRowReader::RowsOf(table))
            items.emplace_back().ReadCells(reader);
    }

    void Init()
    {
        itemDic.clear();
        // For ids 10, 20, 10 the index takes 10 at 0 and 20 at 1. The third emplace then finds 10
        // taken and the load fails, rather than one row hiding the other.
        for (std::size_t index = 0; index < items.size(); ++index)
            if (!itemDic.emplace(items[index].Key(), index).second)
                throw Error("{} has two rows with the id {}.", TypeName<T>(), items[index].Key());
    }

    // Null for an unknown id. The pointer leads into `items` and is good until that list changes.
    const T* Find(int id) const
    {
        const auto found = itemDic.find(id);
        return found != itemDic.end() ? &items[found->second] : nullptr;
    }

protected:
    template <class Cell>
    Cell CellOf(int id, Cell T::*column) const
    {
        const T* row = Find(id);
        // An unknown id reads as 0 or empty text, just like a cell that holds it. Use Find where
        // the difference matters.
        return row ? row->*column : Cell();
    }

private:
    std::unordered_map<int, std::size_t> itemDic;
};

}

// From one list of columns, makes the row NameExcelItem with a field for each, and the table NameExcelData with
// GetNameExcelItem(id) and a GetColumn(id) for each.
#define EXCEL_FIELD(Type, Column) Type Column{};
// The field's name is also the column's heading, so renaming one without the other makes Read
// refuse the table.
#define EXCEL_READ(Type, Column) reader.Read(#Column, Column);
#define EXCEL_GETTER(Type, Column)                                                                                     \
    Type Get##Column(int id) const                                                                                     \
    {                                                                                                                  \
        return CellOf(id, &Row::Column);                                                                               \
    }

// EXCEL_TABLE(TaskConfig, id, TASK_COLUMNS) makes TaskConfigExcelItem, and TaskConfigExcelData
// with getters such as GetCount(id). The id is a field and is read first, but gets no getter. The
// semicolon comes from the place of use.
#define EXCEL_TABLE(Name, IdColumn, COLUMNS)                                                                           \
    struct Name##ExcelItem : ExcelItemBase {                                                                           \
        EXCEL_FIELD(int, IdColumn)                                                                                     \
        COLUMNS(EXCEL_FIELD)                                                                                           \
        int Key() const                                                                                                \
        {                                                                                                              \
            return IdColumn;                                                                                           \
        }                                                                                                              \
        void ReadCells(const ExcelRowReader& reader)                                                                   \
        {                                                                                                              \
            EXCEL_READ(int, IdColumn) COLUMNS(EXCEL_READ)                                                              \
        }                                                                                                              \
    };                                                                                                                 \
    struct Name##ExcelData : ExcelDataBase<Name##ExcelItem> {                                                          \
        using Row = Name##ExcelItem;                                                                                   \
        const Row* Get##Name##ExcelItem(int id) const                                                                  \
        {                                                                                                              \
            return Find(id);                                                                                           \
        }                                                                                                              \
        COLUMNS(EXCEL_GETTER)                                                                                          \
    }
