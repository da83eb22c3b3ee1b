#pragma once

#include "game/data/sheets/Rows.h"

#include <string_view>

namespace peelbox {

/// The five data sheets.
///
/// A sheet's file is a list of rows, each written in place or as the path of a loose row. The container's file names
/// the sheets' paths. "data/Notify", "data/Resource" and "data/StoreItem" are authored; the level tool generates
/// "data/TapeStuckPoint", "data/LevelItem" and each level's loose row, such as "data/100001".
struct SheetContainer {
    Sheet<Notify> notify;
    Sheet<ResourceItem> resource;
    Sheet<StoreItem> storeItem;
    Sheet<TapeStuckPoint> tapeStuckPoint;
    Sheet<LevelItem> levelItem;

    /// Calls `visit(name, sheet)` for each sheet of `container`, which may be const.
    template <class Container, class Visitor>
    static void ForEachSheet(Container& container, Visitor visit) {
        visit(std::string_view("Notify"), container.notify);
        visit(std::string_view("Resource"), container.resource);
        visit(std::string_view("StoreItem"), container.storeItem);
        visit(std::string_view("TapeStuckPoint"), container.tapeStuckPoint);
        visit(std::string_view("LevelItem"), container.levelItem);
    }

    /// Imports the sheets that a container's file names, and tells whether any has a row. Throws at the first fault.
    bool Bake(const engine::Data& file);
    /// Imports each sheet from "data/<its name>", skipping faulty rows, and tells whether any has a row.
    /// A file that is no list fails the whole, with an error line.
    bool TryBuildContainerFromResources();
    bool HasRows() const;
};

/// The loose level rows in "data", one for each level, in ascending order.
Sheet<LevelItem> LoadLooseLevelRows();

} // namespace peelbox
