/** @file CountryClasses.cpp The process's makers of the countries of higher layers. */
#include "countries/CountryClasses.h"

CountryClasses& GetCountryClasses()
{
    static CountryClasses classes;
    return classes;
}
