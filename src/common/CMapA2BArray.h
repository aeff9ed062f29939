// A small associative table: key/value pairs in insertion order, searched
// linearly.
//
// Keys are not unique: Add appends without searching, and every search
// finds the first pair with the key. Nothing sorts the pairs. The table owns
// its pairs and their values as values; pointer values are copied, never
// deleted: whoever fills a table with pointers deletes them when done.
//
// GetKeyAt, GetValueAt and SetValueAt raise the platform's invalid-argument
// exception (AfxThrowInvalidArgException) for an index below 0 or not below
// GetSize(); no operation of the table catches it.
#pragma once

#include "CMapItem.h"
#include "mfc/CArray.h"

template <class K, class V>
class CMapA2BArray {
public:
    using Item = CMapItem<K, V>;

    int GetSize() const { return static_cast<int>(m_items.GetSize()); }
    bool IsEmpty() const { return m_items.IsEmpty(); }
    void RemoveAll() { m_items.RemoveAll(); }

    // Index of the first pair whose key equals key, or -1.
    int FindKey(const K& key) const
    {
        const int n = GetSize();
        for (int i = 0; i < n; ++i)
            if (m_items.GetAt(i).GetKey() == key)
                return i;
        return -1;
    }

    // 1 and the first matching pair's value copied into value; 0 with value
    // untouched when no pair has the key.
    int Lookup(const K& key, V& value) const
    {
        const int i = FindKey(key);
        if (i < 0)
            return 0;
        value = m_items.GetAt(i).GetValue();
        return 1;
    }

    // Appends the pair; an existing pair with the same key stays first.
    void Add(const K& key, const V& value)
    {
        Item item(key, value);
        m_items.Add(item);
    }

    K GetKeyAt(int index) const { return m_items.GetAt(index).GetKey(); }
    V GetValueAt(int index) const { return m_items.GetAt(index).GetValue(); }
    void SetValueAt(int index, const V& value) { m_items.ElementAt(index).SetValue(value); }

    // The pairs themselves, in insertion order.
    const CArray<Item, Item&>& GetItems() const { return m_items; }

private:
    CArray<Item, Item&> m_items;
};
