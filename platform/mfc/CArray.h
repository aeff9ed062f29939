// Dynamic array with the interface of MFC's CArray<TYPE, ARG_TYPE>.
//
// Storage is a std::vector. As in MFC, an index outside the array raises
// CInvalidArgException (AfxThrowInvalidArgException) from every indexed
// accessor; nothing is clamped silently.
#pragma once

#include "MfcExceptions.h"

#include <cstddef>
#include <utility>
#include <vector>

using INT_PTR = long long;

// Wraps a std::vector and exchanges the vector's unsigned sizes for signed INT_PTR, so a negative
// index can be recognised and refused. The element accessors go through check, while GetData and
// the iterators hand out raw access without it. References, pointers and iterators obtained from
// the array stop being valid once an operation regrows the storage.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    CArray() = default;
    CArray(const CArray&) = default;
    CArray(CArray&&) noexcept = default;
    CArray& operator=(const CArray&) = default;
    CArray& operator=(CArray&&) noexcept = default;
    virtual ~CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    // -1 for an empty array, so a loop running from 0 up to and including this bound does nothing.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    void SetSize(INT_PTR newSize)
    {
        // Without this test the cast would turn -1 into an enormous unsigned size.
        if (newSize < 0)
            AfxThrowInvalidArgException();
        // Growing appends value-initialised elements (zero for numbers); shrinking destroys those
        // at the end.
        m_data.resize(static_cast<size_t>(newSize));
    }
    void RemoveAll() { m_data.clear(); }
    // Room for n elements, so that adding up to n does not regrow the
    // storage (beyond MFC, which grows by SetSize's nGrowBy).
    void Reserve(INT_PTR n)
    {
        if (n < 0)
            AfxThrowInvalidArgException();
        m_data.reserve(static_cast<size_t>(n));
    }

    const TYPE& GetAt(INT_PTR i) const { return m_data[check(i)]; }
    TYPE& GetAt(INT_PTR i) { return m_data[check(i)]; }
    void SetAt(INT_PTR i, ARG_TYPE v) { m_data[check(i)] = v; }
    TYPE& ElementAt(INT_PTR i) { return m_data[check(i)]; }
    const TYPE& ElementAt(INT_PTR i) const { return m_data[check(i)]; }
    TYPE& operator[](INT_PTR i) { return m_data[check(i)]; }
    const TYPE& operator[](INT_PTR i) const { return m_data[check(i)]; }

    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    INT_PTR Add(ARG_TYPE v)
    {
        m_data.push_back(v);
        return GetSize() - 1;
    }
    // Returns the index of the first appended element: appending 2 elements to 3 gives 3 and
    // leaves 5.
    INT_PTR Append(const CArray& other)
    {
        const INT_PTR first = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other)
    {
        if (this != &other)
            m_data = other.m_data;
    }
    // Writes at i and lengthens the array when needed, filling the gap with value-initialised
    // elements. With size 2, setting index 5 gives size 6, where 2 to 4 are the filler.
    void SetAtGrow(INT_PTR i, ARG_TYPE v)
    {
        if (i < 0)
            AfxThrowInvalidArgException();
        if (i >= GetSize())
            m_data.resize(static_cast<size_t>(i) + 1);
        m_data[static_cast<size_t>(i)] = v;
    }
    void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1)
    {
        if (i < 0 || count < 0)
            AfxThrowInvalidArgException();
        // An index past the end pads the array up to i first. With size 2, inserting 2 copies at 4
        // resizes to 4 and ends with size 6.
        if (i > GetSize())
            m_data.resize(static_cast<size_t>(i));
        m_data.insert(m_data.begin() + i, static_cast<size_t>(count), v);
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        // The whole range must exist; nothing is trimmed. With size 5, removing 2 at index 3 is
        // accepted, but 2 at index 4 reaches 6 and throws before anything is erased.
        if (i < 0 || count < 0 || i + count > GetSize())
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
    }

    // Range-for support.
    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

private:
    // Valid indices run from 0 to GetSize() - 1, so an empty array refuses every index.
    size_t check(INT_PTR i) const
    {
        if (i < 0 || i >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<size_t>(i);
    }

    std::vector<TYPE> m_data;
};
