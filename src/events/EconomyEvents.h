/** @file EconomyEvents.h The events of a country's money: gains, gifts, loans, budget, investments and maintenance. */
#pragma once

#include "events/CTQEventTemplate.h"

// Lays out the records for money, gifts, loans, budget, investments and maintenance, and binds
// each to an event class without behaviour of its own. Each record pairs one country number with
// one or more 32-bit floats. The place of the country differs: money and gifts put the amount
// first, the others put the country first.
struct CTQMoneyEventData : EventRecord<CTQMoneyEventData> {
    static constexpr Field<FieldF32> amount{20}; ///< the sum of money
    static constexpr Field<FieldI32> country{24}; ///< the country concerned
    static constexpr auto kRecord = DescribeRecord(amount, country);
};

class CTQMoneyEvent : public CTQEventTemplate<CTQMoneyEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQGiftEventData : EventRecord<CTQGiftEventData> {
    static constexpr Field<FieldF32> amount{20}; ///< the gift's sum
    static constexpr Field<FieldI32> country{24}; ///< the giving country
    static constexpr auto kRecord = DescribeRecord(amount, country);
};

class CTQGiftEvent : public CTQEventTemplate<CTQGiftEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// Country and amount stand the other way round than in CTQMoneyEventData. Reading one record with
// the other's fields would take the bits of a float for a country.
struct CTQLoanEventData : EventRecord<CTQLoanEventData> {
    static constexpr Field<FieldI32> country{20}; ///< the borrowing country
    static constexpr Field<FieldF32> amount{24}; ///< the loan's sum; the country's own posts use 100.0
    static constexpr auto kRecord = DescribeRecord(country, amount);
};

class CTQLoanEvent : public CTQEventTemplate<CTQLoanEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBudgetPercentageEventData : EventRecord<CTQBudgetPercentageEventData> {
    static constexpr Field<FieldI32> country{20};
    // Six floats of 4 bytes cover offsets 24 to 47. The catalogue holds all six to one range
    // through a single rule on a client's budget request.
    static constexpr Field<FieldArray<FieldF32, 6>> shares{24}; ///< the six budget shares
    static constexpr auto kRecord = DescribeRecord(country, shares);
};

class CTQBudgetPercentageEvent : public CTQEventTemplate<CTQBudgetPercentageEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQInvestmentEventData : EventRecord<CTQInvestmentEventData> {
    static constexpr Field<FieldI32> country{20};
    // Four floats cover offsets 24 to 39. The same record serves the request, row 142, and the
    // change itself, row 143.
    static constexpr Field<FieldArray<FieldF32, 4>> investments{24}; ///< the four investment values
    static constexpr auto kRecord = DescribeRecord(country, investments);
};

class CTQInvestmentEvent : public CTQEventTemplate<CTQInvestmentEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// Used by both the request, row 177, and the host's own setting, row 178, so the two types share
// one layout.
struct CTQMaintenanceEventData : EventRecord<CTQMaintenanceEventData> {
    static constexpr Field<FieldI32> country{20};
    static constexpr Field<FieldF32> first{24};
    static constexpr Field<FieldF32> second{28};
    static constexpr auto kRecord = DescribeRecord(country, first, second);
};

class CTQMaintenanceEvent : public CTQEventTemplate<CTQMaintenanceEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
