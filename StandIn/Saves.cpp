/*
 * Creates the data folder, parents included, then opens the database file in it; a folder that
 * already exists counts as success.
 */
#include "StandIn/Saves.h"

#include "Engine/Core/Log.h"

#include <filesystem>
#include <system_error>

bool Saves::open(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::log("%s: cannot create the data folder: %s", folder.c_str(), error.message().c_str());
        return false;
    }
    return database.open((std::filesystem::path(folder) / "standin.db").string());
}
