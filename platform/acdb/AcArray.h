// The host's dynamic array template (ObjectARX AcArray).
//
// Storage is a std::vector. An index outside the logical length throws
// std::out_of_range instead of corrupting memory.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class AcArray {
public:
    AcArray() = default;
    explicit AcArray(int physicalLength, int /*growLength*/ = 8) { m_data.reserve(physicalLength > 0 ? physicalLength : 0); }
    AcArray(std::initializer_list<T> init) : m_data(init) {}

    int length() const { return static_cast<int>(m_data.size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return m_data.empty(); }
    AcArray& setLogicalLength(int n)
    {
        m_data.resize(static_cast<size_t>(n < 0 ? 0 : n));
        return *this;
    }
    AcArray& setPhysicalLength(int n)
    {
        if (n > length())
            m_data.reserve(static_cast<size_t>(n));
        return *this;
    }
    AcArray& removeAll() { m_data.clear(); return *this; }

    T& operator[](int i) { return m_data.at(check(i)); }
    const T& operator[](int i) const { return m_data.at(check(i)); }
    T& at(int i) { return m_data.at(check(i)); }
    const T& at(int i) const { return m_data.at(check(i)); }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }
    AcArray& setAt(int i, const T& v)
    {
        at(i) = v;
        return *this;
    }

    int append(const T& v)
    {
        m_data.push_back(v);
        return length() - 1;
    }
    AcArray& append(const AcArray& other)
    {
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return *this;
    }
    AcArray& insertAt(int i, const T& v)
    {
        if (i < 0 || i > length())
            throw std::out_of_range("AcArray::insertAt");
        m_data.insert(m_data.begin() + i, v);
        return *this;
    }
    AcArray& removeAt(int i)
    {
        m_data.erase(m_data.begin() + check(i));
        return *this;
    }
    AcArray& removeSubArray(int start, int end)
    {
        check(start);
        check(end);
        m_data.erase(m_data.begin() + start, m_data.begin() + end + 1);
        return *this;
    }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(length() - 1); }
    // Removes the first element equal to v; false when there is none.
    bool remove(const T& v, int start = 0)
    {
        int i;
        if (!find(v, i, start))
            return false;
        removeAt(i);
        return true;
    }

    bool contains(const T& v, int start = 0) const
    {
        int i;
        return find(v, i, start);
    }
    bool find(const T& v, int& index, int start = 0) const
    {
        for (int i = std::max(start, 0); i < length(); ++i)
            if (m_data[static_cast<size_t>(i)] == v) {
                index = i;
                return true;
            }
        return false;
    }
    int find(const T& v) const
    {
        int i = -1;
        return find(v, i) ? i : -1;
    }

    AcArray& reverse()
    {
        std::reverse(m_data.begin(), m_data.end());
        return *this;
    }
    AcArray& swap(int i, int j)
    {
        std::swap(at(i), at(j));
        return *this;
    }

    const T* asArrayPtr() const { return m_data.data(); }
    T* asArrayPtr() { return m_data.data(); }

    bool operator==(const AcArray& o) const { return m_data == o.m_data; }
    bool operator!=(const AcArray& o) const { return m_data != o.m_data; }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

private:
    size_t check(int i) const
    {
        if (i < 0 || i >= length())
            throw std::out_of_range("AcArray index out of range");
        return static_cast<size_t>(i);
    }

    std::vector<T> m_data;
};

class AcDbObjectId;
using AcDbObjectIdArray = AcArray<AcDbObjectId>;
