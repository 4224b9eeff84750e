#pragma once
// Rows put in the order of their byte keys, field by field. Keys are compared
// as unsigned bytes, a key that begins another coming first; a null comes
// before every key; a descending field turns its order around (nulls last);
// rows whose keys are all equal keep their order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

// The keys of rows × fields, row by row, all in one buffer.
class TRowKeys {
public:
    // Room for up to `rows` rows; the rows are those whose keys are in.
    TRowKeys(std::size_t rows, std::size_t fields);

    // The next key is appended to Bytes() and closed with EndKey, or is a null.
    std::string& Bytes() { return bytes_; }
    void EndKey() { starts_.push_back(bytes_.size()); }
    void AddNull() {
        nulls_[starts_.size() - 1] = 1;
        starts_.push_back(bytes_.size());
    }

    // Row numbers (0 to rows - 1) in the order of their keys, once each row's
    // keys are in.
    std::vector<std::uint32_t> Sort(const std::vector<bool>& descending);

private:
    class Sorter;

    std::size_t rows_, fields_;
    std::string bytes_;
    // Key i (row i / fields, field i % fields) is [starts_[i], starts_[i + 1]).
    std::vector<std::size_t> starts_;
    std::vector<char> nulls_;
};

} // namespace tv
