/*
 * Fills the sheets from documents in the resource store, by two routes that share one row reader,
 * `AddRow`. `Bake` follows the paths that a container's file gives and lets the first fault out to
 * its caller. `TryBuildContainerFromResources` derives each path from the sheet's name, and logs
 * and skips a row that fails. Both replace the rows that a sheet held before, and both answer with
 * `HasRows`. `LoadLooseLevelRows` stands apart: it tries each path listed under "data" as a level
 * row and orders what it finds by level.
 */
#include "game/data/sheets/SheetContainer.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

namespace {

/// Passes over a null entry. Throws for a faulty row, and for a second one with the same id.
template <class Row>
void AddRow(Sheet<Row>& sheet, const Data& entry) {
    auto row = entry.As<Asset<Row>>();
    if (!row)
        return;
    // Checked before the push, so the first row with an id stays and a later one is the fault.
    if (std::ranges::find(sheet, row->id, &Row::id) != sheet.end())
        entry.Fail("another row has the id \"" + row->id + "\"");
    sheet.push_back(std::move(row));
}

template <class Row>
Sheet<Row> LoadSheetFromResources(const std::string& path) {
    Sheet<Row> sheet;
    const std::optional<Document> file = Resources().ReadDocument(path);
    if (!file) {
        LogWarning("DataManager.LoadSheetFromResources could not find sheet asset at '{}'.", path);
        return sheet;
    }
    const std::vector<Data> entries = file->Root().Items();
    for (int i = 0; i < Count(entries); ++i) {
        try {
            // The `try` sits inside the loop so that a faulty row costs only itself. `AddRow`
            // pushes last, so a throw leaves the sheet as it was.
            AddRow(sheet, entries[i]);
        } catch (const ContentError& fault) {
            // A row given as a path is named by that path; one written in place has only its
            // index, counted from 0.
            const std::string name = entries[i].IsString() ? entries[i].As<std::string>() : std::to_string(i);
            LogWarning("DataManager.LoadSheetFromResources skipped row '{}' in '{}': ContentError - {}", name, path,
                       fault.what());
        }
    }
    // Skipped is what is left over, so it also counts null entries, which raise no warning: of 10
    // entries with one null and two faulty, imported=7 and skipped=3.
    LogInfo("DataManager.LoadSheetFromResources('{}') imported={}, skipped={}", path, sheet.size(),
            entries.size() - sheet.size());
    return sheet;
}

/// Null for a file that holds something else.
Asset<LevelItem> TryLoadLevelRow(const std::string& path) {
    try {
        return Resources().Load<LevelItem>(path);
    } catch (const ContentError&) {
        return nullptr;
    }
}

} // namespace

bool SheetContainer::Bake(const Data& file) {
    ForEachSheet(*this, [&](std::string_view name, auto& sheet) {
        // Cleared before the lookup, so a sheet that the file does not name ends up empty instead
        // of keeping rows from an earlier import.
        sheet.clear();
        const std::optional<Data> path = file.Find(name);
        if (!path)
            return;
        const std::optional<Document> rows = Resources().ReadDocument(path->AsString());
        if (!rows)
            path->Fail("there is no such sheet");
        for (const Data& entry : rows->Root().Items())
            AddRow(sheet, entry);
    });
    return HasRows();
}

bool SheetContainer::TryBuildContainerFromResources() {
    try {
        ForEachSheet(*this, []<class Row>(std::string_view name, Sheet<Row>& sheet) {
            // Assigned only after a full load: if this throws, this sheet and those after it keep
            // their old rows, while the earlier ones are already replaced.
            sheet = LoadSheetFromResources<Row>("data/" + std::string(name));
        });
    } catch (const std::exception& failure) {
        LogError("DataManager.TryBuildContainerFromResources failed: {}", failure.what());
        return false;
    }
    LogInfo("DataManager.LoadData fallback completed. notify={}, resource={}, store={}, tapeStuck={}, level={}",
            notify.size(), resource.size(), storeItem.size(), tapeStuckPoint.size(), levelItem.size());
    return HasRows();
}

bool SheetContainer::HasRows() const {
    bool hasRows = false;
    ForEachSheet(*this, [&](std::string_view, const auto& sheet) { hasRows = hasRows || !sheet.empty(); });
    return hasRows;
}

Sheet<LevelItem> LoadLooseLevelRows() {
    // The map gives the ascending order of the result, whatever order the paths are listed in.
    std::map<int, Asset<LevelItem>> byLevel;
    for (const std::string& path : Resources().List("data")) {
        // "data" also holds files that are no level rows, so a null is expected here and not
        // logged. When two rows share a level, `try_emplace` keeps the one listed first.
        if (const Asset<LevelItem> row = TryLoadLevelRow(path); row && row->level > 0)
            byLevel.try_emplace(row->level, row);
    }
    Sheet<LevelItem> rows;
    for (const auto& [level, row] : byLevel)
        rows.push_back(row);
    return rows;
}

} // namespace peelbox
