// Making a view from copies of the state.
#include "ui/view/view.h"

Page pageFor(Game game, Page page) {
    return page == pageTools && game != gameCS16 ? pageOverview : page;
}

View makeView(Game game, Page page, const DetectedPaths& paths, const UpdateSnapshot& update,
              bool refreshing, const std::vector<ServerStatus>& table) {
    View view;
    view.SelectedGame = game;
    view.ActivePage = pageFor(game, page);
    view.Paths = paths;
    view.Update = update.State;
    view.LatestVersion = update.Manifest.LatestVersion;
    view.Refreshing = refreshing;
    view.Rows = serverIndices(game);
    // Rows and Statuses grow in step: the status at a given place belongs to the catalogue
    // position at the same place in Rows.
    for (int64_t index : view.Rows) {
        size_t i = static_cast<size_t>(index);
        // A position past the table's end gets a default status, so a short or empty table leaves
        // no gap.
        view.Statuses.push_back(i < table.size() ? table[i] : ServerStatus{});
    }
    view.Summary = statusSummary(game, table);
    return view;
}
