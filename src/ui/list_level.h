#pragma once
// The level-select screen: rows of level cells in a recycling scroll view, then one last entry
// that holds the cross-promotion. The list is the scroll view's delegate.

#include <vector>

#include "platform/engine/field_list_fwd.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_view.h"

namespace game {

class ListLevel : public engine::Component, public gui::ScrollDelegate {
public:
    static ListLevel* instance;
    static constexpr float EntrySize = 223;

    engine::Ref<engine::Object> container;
    engine::Ref<gui::ScrollView> scroller;
    engine::Ref<engine::Object> rowTemplate, footerTemplate;
    engine::Ref<engine::Object> backButton;
    int numberOfCellsPerRow = 3;

    static void Fields(engine::FieldList<ListLevel>& f);

    bool showing = false;

    struct Data {
        bool footer = false;
        int idRow = 0;  // 1-based row number of a row
    };
    const std::vector<Data>& Entries() const { return _data; }

    void OnOpen(bool scrollToFirst, bool firstOpen);
    void OnClose();
    void OnClickBackToMainMenu();
    void OnBeginDrag();

    int GetNumberOfCells(gui::ScrollView&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(gui::ScrollView&, int) override { return EntrySize; }
    engine::Object* GetCellView(gui::ScrollView& scroller, int dataIndex, int cellIndex) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    int PerRow() const { return numberOfCellsPerRow > 0 ? numberOfCellsPerRow : 1; }

    std::vector<Data> _data;
};

}  // namespace game
