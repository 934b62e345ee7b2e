/*
 * Turns an asset record into one string of bytes and back. Encode writes the kind, the name, the
 * tree of data and the raw bytes, and Decode reads them in that order, so a change on one side
 * needs its match on the other. Writer and reader each build their list of files as they go, which
 * works only if the pieces are read in the order they were written.
 */
#include "engine/assets/AssetRecord.h"

#include "engine/data/Binary.h"

#include <algorithm>

// A piece of data is its kind, key, file and line, then its text or its items. Files are numbered from 1 in the order
// they first appear, and spelled out only then; 0 is no file.
namespace engine {
namespace {

// Reading calls itself once for each level, so the limit bounds the stack that damaged data can
// use. The outermost piece has depth 0, so depth 128 is still read and 129 is refused.
constexpr int DeepestNesting = 128;

class DataWriter : public BinaryWriter {
public:
    void Piece(const Data& data)
    {
        Count(static_cast<std::size_t>(data.kind));
        Text(data.key);
        File(data.file.get());
        Count(static_cast<std::size_t>(data.line));

        if (data.kind == Data::Kind::Text)
            return Text(data.text);
        Count(data.items.size());
        for (const Data& item : data.items)
            Piece(item);
    }

private:
    void File(const std::string* file)
    {
        if (!file)
            return Count(0);

        const auto known = std::ranges::find(files, *file);
        // With two files listed, a new one is not found, so its number is 2 + 1 = 3 and its name
        // follows. A later piece from that file writes only the 3.
        Count(static_cast<std::size_t>(known - files.begin()) + 1);
        if (known == files.end())
            Text(files.emplace_back(*file));
    }

    // These are views of the names that the data holds, so the data must outlive the writer.
    std::vector<std::string_view> files;
};

class DataReader : public BinaryReader {
public:
    using BinaryReader::BinaryReader;

    void Piece(Data& data, int depth = 0)
    {
        const std::size_t kind = Count();
        // The number is checked before the cast, with Map taken as the highest kind.
        if (kind > static_cast<std::size_t>(Data::Kind::Map) || depth > DeepestNesting)
            throw Error("the data has no sensible shape");
        data.kind = static_cast<Data::Kind>(kind);
        data.key = Text();
        data.file = File();
        data.line = static_cast<int>(Count());

        if (data.kind == Data::Kind::Text)
            data.text = Text();
        else
            for (std::size_t left = Count(); left > 0; --left)
                Piece(data.items.emplace_back(), depth + 1);
    }

private:
    std::shared_ptr<const std::string> File()
    {
        const std::size_t number = Count();
        if (number > files.size())
            throw Error("the data names a file that it does not list");
        // A number one past the known files announces a new one, whose name comes next. Anything
        // higher has been refused above, so the index below is in range.
        if (number == files.size())
            files.push_back(std::make_shared<const std::string>(Text()));
        return files[number];
    }

    // The null in slot 0 stands for no file and lets the numbers from 1 serve as indexes directly.
    std::vector<std::shared_ptr<const std::string>> files{nullptr};
};

}

std::string AssetRecord::Encode() const
{
    DataWriter writer;
    writer.Text(kind);
    writer.Text(name);
    writer.Piece(data);
    writer.Text(bytes);
    // The bytes are a member of the writer, not a local variable, so without the move they would
    // be copied.
    return std::move(writer.bytes);
}

AssetRecord AssetRecord::Decode(std::string_view stored)
{
    DataReader reader(stored);
    AssetRecord record;
    record.kind = reader.Text();
    record.name = reader.Text();
    reader.Piece(record.data);
    record.bytes = reader.Text();
    // A record must use up its whole input, so leftover bytes are refused rather than ignored.
    if (reader.Remaining() > 0)
        throw Error("the data goes on past its end");
    return record;
}

}
