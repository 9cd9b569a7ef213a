/** @file CImageNode.cpp A picture that sprites share. */
#include "graphics/CImageNode.h"

#include <cstdio>

// Builds pictures in system memory, from a file or blank, and stores the key as a truncated copy,
// null becoming empty.
CImageNode::CImageNode(const char* fileName) : CImage(fileName, kSystemMemory)
{
}

CImageNode::CImageNode(std::int32_t width, std::int32_t height, std::int32_t bits)
    : CImage(width, height, bits, kSystemMemory)
{
}

void CImageNode::SetKey(const char* key)
{
    std::snprintf(key_, sizeof(key_), "%s", key != nullptr ? key : "");
}
