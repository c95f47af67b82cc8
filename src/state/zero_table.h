#pragma once
// A two-dimensional table of plain records, T[Rows][Columns], that starts all zero and is indexed as
// the built-in array would be (table[r][c]). Its memory comes from std::calloc, which hands a large
// table out as fresh pages the system zeroes only when they are first touched: a table of megabytes
// of which a game uses a month at a time costs nothing to make.
//
// T must be trivial (plain numbers and arrays of them) and a zero value must be all zero bytes:
// calloc creates the records in its zeroed memory as the language's implicit object creation
// allows for such types, and copies are made with memcpy.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

namespace gusherton {

template <typename T, std::size_t Rows, std::size_t Columns>
class ZeroTable {
    static_assert(std::is_trivial_v<T>, "the records must be plain values");
    static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559,
                  "zero bytes must read as zero floating-point values");

public:
    using Row = T[Columns];

    ZeroTable() : rows_(Allocate(true)) {}
    ZeroTable(const ZeroTable& other) : rows_(Allocate(false)) { std::memcpy(rows_, other.rows_, kBytes); }
    // Copies into the table's own memory, which stays where it is; allocates nothing, so cannot fail.
    ZeroTable& operator=(const ZeroTable& other) noexcept {
        if (this != &other) std::memcpy(rows_, other.rows_, kBytes);
        return *this;
    }
    ~ZeroTable() { std::free(rows_); }

    Row& operator[](std::size_t row) { return rows_[row]; }
    const Row& operator[](std::size_t row) const { return rows_[row]; }

private:
    static constexpr std::size_t kBytes = sizeof(T) * Rows * Columns;

    static Row* Allocate(bool zeroed) {
        void* memory = zeroed ? std::calloc(Rows, sizeof(Row)) : std::malloc(kBytes);
        if (memory == nullptr) throw std::bad_alloc();
        return static_cast<Row*>(memory);
    }

    Row* rows_;
};

}  // namespace gusherton
