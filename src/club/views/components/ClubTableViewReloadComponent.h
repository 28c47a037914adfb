#pragma once

namespace eng {
class TableView;
}

// Stores on a table view (its extras' `superReload`) a reload that keeps the reader's place:
// after rows were appended at the end, where drag-to-load leaves the table, the rows that were
// at the bottom stay where they were and the new ones appear below them; a list that shrank
// or fits the view shows its first row at the top. `rowsInFront` says that rows were put
// before the first one, which also shows the first row. Main thread only.
class ClubTableViewReloadComponent {
public:
    explicit ClubTableViewReloadComponent(eng::TableView& view) : view_(view) {}
    void start();
    static void run(eng::TableView& view);

    // The reload itself.
    static void superReload(eng::TableView& view, bool rowsInFront = false);

private:
    eng::TableView& view_;
};
