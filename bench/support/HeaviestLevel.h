#pragma once

/// The last one, which has the most tapes and parts.
constexpr int HeaviestLevel = 60;
