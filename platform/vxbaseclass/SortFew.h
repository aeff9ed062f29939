// Sorting the short runs the geometry sorts most: the cuts on one curve, the
// half-edges around one node, one box's overlapping boxes. Most hold a
// handful of items, where a call into std::sort costs more than the sort.
#pragma once

#include <algorithm>
#include <iterator>

namespace VxSort {

// Sorts [first, last) by less: up to 16 items by insertion in place, more
// through std::sort. Equal items may come out in any order, as with
// std::sort; callers whose order is total get the one sorted result.
template <class It, class Less>
void SortFew(It first, It last, Less less)
{
    if (std::distance(first, last) > 16) {
        std::sort(first, last, less);
        return;
    }
    for (It i = first + (first != last); i < last; ++i)
        for (It j = i; j > first && less(*j, *(j - 1)); --j)
            std::iter_swap(j, j - 1);
}

} // namespace VxSort
