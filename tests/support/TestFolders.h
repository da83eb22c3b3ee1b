/*
 * Declares where tests find shipped content, generated files and fixtures.
 */
#pragma once

#include <string>

std::string AssetFolder();
std::string GeneratedFolder();
std::string FixtureFolder();
