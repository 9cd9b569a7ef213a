/** @file ProvinceEvents.h The events that change provinces: owner, controller, culture, religion, income, names. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQProvEventData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr auto kRecord = DescribeRecord(province);
};

class CTQProvEvent : public CTQEventTemplate<CTQProvEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProvChangeEventData {
    static constexpr EventField<FieldI32> province{20}; ///< the province whose controller or owner changes
    /// An identity that the receiving country resolves with the province.
    static constexpr EventField<FieldId> object{24};
    static constexpr auto kRecord = DescribeRecord(province, object);
};

class CTQProvChangeEvent : public CTQEventTemplate<CTQProvChangeEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProvinceIncomeData {
    static constexpr EventField<FieldF32> amount{20};
    static constexpr auto kRecord = DescribeRecord(amount);
};

class CTQProvinceIncomeEvent : public CTQEventTemplate<CTQProvinceIncomeData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProvinceCultureEventData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr EventField<FieldI32> value{24}; ///< the culture or religion index
    static constexpr auto kRecord = DescribeRecord(province, value);
};

class CTQProvinceCultureEvent : public CTQEventTemplate<CTQProvinceCultureEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProvinceReligionEventData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr EventField<FieldI32> value{24};
    static constexpr auto kRecord = DescribeRecord(province, value);
};

class CTQProvinceReligionEvent : public CTQEventTemplate<CTQProvinceReligionEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIndustryEventData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr EventField<FieldF32> amount{24};
    static constexpr auto kRecord = DescribeRecord(province, amount);
};

class CTQIndustryEvent : public CTQEventTemplate<CTQIndustryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQInfrastructureEventData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr EventField<FieldF32> amount{24};
    static constexpr auto kRecord = DescribeRecord(province, amount);
};

class CTQInfrastructureEvent : public CTQEventTemplate<CTQInfrastructureEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQFortEventData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr EventField<FieldF32> amount{24};
    static constexpr auto kRecord = DescribeRecord(province, amount);
};

class CTQCoastalFortEvent : public CTQEventTemplate<CTQFortEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

class CTQLandFortEvent : public CTQEventTemplate<CTQFortEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProvinceKeypointsData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr EventField<FieldI32> amount{24};
    static constexpr auto kRecord = DescribeRecord(province, amount);
};

class CTQProvinceKeypointsEvent : public CTQEventTemplate<CTQProvinceKeypointsData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQChangeModifierEventData {
    static constexpr EventField<FieldI32> modifier{20}; ///< a number given by the poster (the modifier)
    static constexpr EventField<FieldDate> date{24};
    static constexpr auto kRecord = DescribeRecord(modifier, date);
};

class CTQChangeModifierEvent : public CTQEventTemplate<CTQChangeModifierEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQRenameObjectEventData {
    static constexpr EventField<FieldId> object{20}; ///< the object to rename
    static constexpr EventField<FieldText<64>> name{28}; ///< the new name (at most 63 characters travel)
    static constexpr auto kRecord = DescribeRecord(object, name);
};

class CTQRenameObjectEvent : public CTQEventTemplate<CTQRenameObjectEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
