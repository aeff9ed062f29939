// One key/value pair of a CMapA2BArray.
//
// A value type: copying a pair copies its key and its value by the value
// type's own copy, so an id list is duplicated, a shared list is shared and
// a pointer or handle is copied unchanged. The pair owns nothing beyond its
// two members.
#pragma once

template <class K, class V>
class CMapItem {
public:
    CMapItem() = default;
    CMapItem(const K& key, const V& value) : m_key(key), m_value(value) {}

    const K& GetKey() const { return m_key; }
    void SetKey(const K& key) { m_key = key; }
    // A copy of the value (another owner of a shared list, a separate copy
    // of an id list).
    V GetValue() const { return m_value; }
    void SetValue(const V& value) { m_value = value; }

private:
    K m_key{};
    V m_value{};
};
