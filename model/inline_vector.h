// A vector of plain values that keeps its first few values inside itself and goes to the
// heap only when it holds more: most neumes have three notes or fewer, and a collection's
// notes then take no allocation of their own. It is a value like std::vector (copying it
// copies the values) and offers the part of std::vector's interface the program uses,
// with raw pointers as iterators.
//
// The values are moved about as bytes, so T must be trivially copyable. At most 65,535
// values (the records hold at most 32,767 of anything).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace chant {

template <typename T, int InlineCount>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>, "values are moved as bytes");
    static_assert(InlineCount >= 1 && InlineCount < 256);

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    static constexpr size_type kInlineCount = InlineCount;

    InlineVector() noexcept = default;
    InlineVector(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    explicit InlineVector(size_type count, const T& value = T()) { assign(count, value); }
    template <typename It, typename = typename std::iterator_traits<It>::iterator_category>
    InlineVector(It first, It last) {
        assign(first, last);
    }
    InlineVector(const InlineVector& other) { assign(other.begin(), other.end()); }
    InlineVector(InlineVector&& other) noexcept { take(other); }
    ~InlineVector() { release(); }

    InlineVector& operator=(const InlineVector& other) {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    InlineVector& operator=(std::initializer_list<T> values) {
        assign(values.begin(), values.end());
        return *this;
    }

    size_type size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_type capacity() const { return capacity_; }
    static constexpr size_type max_size() { return kMaxSize; }
    // True while the values live inside the vector itself.
    bool isInline() const { return capacity_ <= InlineCount; }

    T* data() { return isInline() ? inlineValues() : heapValues(); }
    const T* data() const { return isInline() ? inlineValues() : heapValues(); }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    T& operator[](size_type i) { return data()[i]; }
    const T& operator[](size_type i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

    void reserve(size_type count) {
        if (count > capacity_)
            regrow(count);
    }
    void clear() { size_ = 0; }
    void resize(size_type count) { resize(count, T()); }
    void resize(size_type count, const T& value) {
        const T copy = value;  // `value` may be one of ours
        if (count > capacity_)
            growFor(count);
        T* values = data();
        for (size_type i = size_; i < count; ++i)
            values[i] = copy;
        size_ = static_cast<std::uint16_t>(count);
    }
    void push_back(const T& value) {
        const T copy = value;
        if (size_ == capacity_)
            growFor(size_type(size_) + 1);
        data()[size_++] = copy;
    }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        push_back(T{std::forward<Args>(args)...});
        return back();
    }
    void pop_back() { --size_; }

    void assign(size_type count, const T& value) {
        const T copy = value;
        clear();
        resize(count, copy);
    }
    template <typename It, typename = typename std::iterator_traits<It>::iterator_category>
    void assign(It first, It last) {
        // Copied aside first: the range may lie in this vector.
        InlineVector fresh;
        for (; first != last; ++first)
            fresh.push_back(*first);
        *this = std::move(fresh);
    }
    void assign(std::initializer_list<T> values) { assign(values.begin(), values.end()); }

    iterator insert(const_iterator position, const T& value) {
        const size_type at = static_cast<size_type>(position - begin());
        const T copy = value;
        if (size_ == capacity_)
            growFor(size_type(size_) + 1);
        T* values = data();
        std::memmove(values + at + 1, values + at, (size_ - at) * sizeof(T));
        values[at] = copy;
        ++size_;
        return values + at;
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        T* values = data();
        const size_type from = static_cast<size_type>(first - values);
        const size_type to = static_cast<size_type>(last - values);
        std::memmove(values + from, values + to, (size_ - to) * sizeof(T));
        size_ = static_cast<std::uint16_t>(size_ - (to - from));
        return values + from;
    }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr size_type kMaxSize = 65535;
    static constexpr size_type kRawBytes =
        std::max(sizeof(T) * InlineCount, sizeof(T*));

    T* inlineValues() { return std::launder(reinterpret_cast<T*>(raw_)); }
    const T* inlineValues() const { return std::launder(reinterpret_cast<const T*>(raw_)); }
    T* heapValues() const {
        T* values;
        std::memcpy(&values, raw_, sizeof values);
        return values;
    }

    // Room for `needed` values, doubling the room as std::vector does.
    void growFor(size_type needed) {
        regrow(std::min(std::max(needed, 2 * size_type(capacity_)), kMaxSize));
        if (needed > capacity_)
            throw std::length_error("InlineVector: more than 65535 values");
    }
    void regrow(size_type wanted) {
        if (wanted > kMaxSize)
            throw std::length_error("InlineVector: more than 65535 values");
        if (wanted <= capacity_)
            return;
        T* values = static_cast<T*>(::operator new(wanted * sizeof(T)));
        if (size_ > 0)
            std::memcpy(values, data(), size_ * sizeof(T));
        release();
        std::memcpy(raw_, &values, sizeof values);
        capacity_ = static_cast<std::uint16_t>(wanted);
    }
    // Frees the heap values, if any; size and capacity are the caller's to set.
    void release() {
        if (!isInline())
            ::operator delete(heapValues());
        capacity_ = InlineCount;
    }
    // Takes over `other`'s values; `other` is left empty. This vector holds nothing.
    void take(InlineVector& other) {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        size_ = other.size_;
        capacity_ = other.capacity_;
        other.size_ = 0;
        other.capacity_ = InlineCount;
    }

    alignas(std::max(alignof(T), alignof(T*))) unsigned char raw_[kRawBytes]{};
    std::uint16_t size_ = 0;
    std::uint16_t capacity_ = InlineCount;
};

}  // namespace chant
