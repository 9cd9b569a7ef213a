/** @file CTQTimeID.h A dated id: when something happened and to which object. */
#pragma once

#include "core/CDate.h"
#include "data/CTQID.h"

/// One entry of a list of dated ids, such as the scripted events that have happened
/// to a country. Two entries are the same when the day, month, year, type and number
/// all agree.
struct CTQTimeID {
    CDate date;
    CTQID id;

    friend bool operator==(const CTQTimeID&, const CTQTimeID&) = default;
};
