/** @file ListValues.h A list's values in list order, for comparing with the expected ones. */
#pragma once

#include "data/CList.h"

#include <vector>

template <typename T>
std::vector<T> ListValues(const CList<T>& list)
{
    std::vector<T> values;
    for (const T& value : list) {
        values.push_back(value);
    }
    return values;
}
