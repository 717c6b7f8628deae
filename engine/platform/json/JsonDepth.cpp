/*
 * Builds the refusal message around the limit set by kDeepestJsonNesting.
 */
#include "engine/platform/json/JsonDepth.h"

#include <string>

JsonTooDeep::JsonTooDeep()
    : std::runtime_error("nested deeper than " + std::to_string(kDeepestJsonNesting) + " levels") {}
