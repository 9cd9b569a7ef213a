/** @file CTQMenuBtn.cpp An option of a radio group. */
#include "widgets/CTQMenuBtn.h"

CTQMenuBtn::CTQMenuBtn(const char* file, std::int32_t id, std::int32_t hotkey) : CTQBtn(file, id, hotkey) {}
