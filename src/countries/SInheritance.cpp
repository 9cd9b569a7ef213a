/** @file SInheritance.cpp What an heir receives. */
#include "countries/SInheritance.h"

void InheritanceAddTitle(SInheritance& inheritance, CTQID title)
{
    inheritance.titles.AddTail(title);
}
