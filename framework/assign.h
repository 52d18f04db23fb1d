#pragma once

namespace fw {

// Sets a property's field; false, leaving it as it was, where it already
// held the value: its setter then has nothing to pass on.
template <class T>
bool Assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}
