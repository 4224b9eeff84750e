// The grid object: its columns built from the dataset, the field map, option
// and property rules, and the layout brackets.
#include "grid/gridstyle.h"
#include "gridfixture.h"

namespace tvtest {

using namespace tv;

// With no added columns and no data source, the grid still builds one column with no field.
// ColCount is that column plus the single fixed column, and DataRowCount reports one row although
// no record exists.
TEST_F(DataGridTest, WithoutColumnsOrLinkItHasOneUnboundColumnAndOneDataRow) {
    EXPECT_EQ(grid->Columns()->Count(), 1);
    EXPECT_EQ(Col(0)->Field(), nullptr);
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->DataRowCount(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->ColWidths(0), 11);
}

TEST_F(DataGridTest, DefaultColumnsFollowTheVisibleFieldsAndTheirLabels) {
    Fill(3);
    // PRECIO is hidden before the grid is linked, so the default build skips it and ACTIVO lands
    // at index 2.
    data->FieldByName("PRECIO")->SetVisible(false);
    grid->SetDataSource(source);
    Pump();
    ASSERT_EQ(grid->Columns()->Count(), 3);
    EXPECT_EQ(grid->Columns()->GetState(), csDefault);
    EXPECT_EQ(Col(0)->FieldName(), "CODIGO");
    EXPECT_EQ(Col(2)->FieldName(), "ACTIVO");
    EXPECT_EQ(grid->DataRowCount(), 3);
    // The current row starts at the index just after the title rows.
    EXPECT_EQ(grid->Row(), grid->TitleRowCount());
    // A caption set on a built column changes the field's label instead.
    Col(1)->Title()->SetCaption("Descripción");
    EXPECT_EQ(data->FieldByName("NOMBRE")->DisplayLabel(), "Descripción");
    // The caption lives in the field, so the column holds no assigned caption of its own, yet its
    // title still reads the new label.
    EXPECT_FALSE(Col(1)->IsAssigned(cvTitleCaption));
    EXPECT_EQ(Col(1)->Title()->Caption(), "Descripción");
    // A field made visible again comes back as a column after a relayout.
    data->FieldByName("PRECIO")->SetVisible(true);
    grid->LayoutChanged();
    // PRECIO returns at index 2, its place among the dataset's fields.
    EXPECT_EQ(grid->Columns()->Count(), 4);
    EXPECT_EQ(Col(2)->FieldName(), "PRECIO");
}

TEST_F(DataGridTest, CustomisedColumnWithAMissingFieldStaysUnbound) {
    Fill(2);
    // Columns added before the link mark the set as customised, so the grid keeps them instead of
    // building default ones.
    TColumnEh* a = grid->Columns()->Add();
    a->SetFieldName("NOMBRE");
    TColumnEh* b = grid->Columns()->Add();
    b->SetFieldName("NO_EXISTE");
    TColumnEh* c = grid->Columns()->Add();
    c->SetFieldName("PRECIO");
    grid->SetDataSource(source);
    Pump();
    EXPECT_EQ(grid->Columns()->GetState(), csCustomized);
    ASSERT_EQ(grid->Columns()->Count(), 3);
    EXPECT_EQ(grid->DataLink()->FieldCount(), 3);
    // The map keeps one slot per column and holds null where a name matches no field, so later
    // slots stay aligned with their columns.
    EXPECT_EQ(grid->DataLink()->Fields(1), nullptr);
    EXPECT_FALSE(grid->DataLink()->DefaultFields());
    EXPECT_EQ(b->Field(), nullptr);
    // An unbound column answers with empty text, image index -1 and an unchecked box.
    EXPECT_EQ(b->DisplayText(), "");
    EXPECT_EQ(b->GetImageIndex(), -1);
    EXPECT_EQ(b->GetCheckboxState(), cbUnchecked);
    EXPECT_EQ(a->DisplayText(), "Arroz");
    EXPECT_EQ(c->Field(), data->FieldByName("PRECIO"));
}

TEST_F(DataGridTest, FieldMapGrowsByDoublingAndRefusesBeyondItsLimit) {
    Fill(1);
    grid->SetDataSource(source);
    TGridDataLinkEh* link = grid->DataLink();
    link->ClearMapping();
    link->SetTolerateMissingFields(true);
    link->AddMapping("CODIGO");
    // The first mapping gives room for at least eight entries; after eight more, nine in all, the
    // room is at least sixteen.
    EXPECT_GE(link->MapCapacity(), 8);
    for (int i = 0; i < 8; ++i) link->AddMapping("NOMBRE");
    EXPECT_GE(link->MapCapacity(), 16);
    // Without tolerance a missing name is the dataset's own error.
    link->SetTolerateMissingFields(false);
    EXPECT_THROW(link->AddMapping("NO_EXISTE"), Exception);
    // MaxMapSize is a static shared by every link, so the test saves it and restores it. Setting
    // it to the current count makes the next mapping one too many.
    int saved = TGridDataLinkEh::MaxMapSize;
    TGridDataLinkEh::MaxMapSize = link->FieldCount();
    try {
        link->AddMapping("CODIGO");
        // Reached only if AddMapping returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "Se ha solicitado a la rejilla que despliegue más de 256 columnas");
    }
    TGridDataLinkEh::MaxMapSize = saved;
}

TEST_F(DataGridTest, PropertyRules) {
    grid->SetFrozenCols(2);
    // A negative count is ignored and the earlier 2 is kept, as with the footer rows below. A
    // negative row height is held at 0 instead.
    grid->SetFrozenCols(-1);
    EXPECT_EQ(grid->FrozenCols(), 2);
    grid->SetFooterRowCount(1);
    grid->SetFooterRowCount(-1);
    EXPECT_EQ(grid->FooterRowCount(), 1);
    grid->SetRowHeight(-5);
    EXPECT_EQ(grid->RowHeight(), 0);
    // Row selection removes the editing options and maps onto the base grid's.
    grid->SetOptions(grid->Options() + TDBGridOptions{dgRowSelect, dgAlwaysShowEditor});
    EXPECT_FALSE(grid->Options().Contains(dgEditing));
    EXPECT_FALSE(grid->Options().Contains(dgAlwaysShowEditor));
    EXPECT_TRUE(grid->TCustomGrid::Options().Contains(goRowSelect));
    EXPECT_FALSE(grid->TCustomGrid::Options().Contains(goEditing));
    grid->SetOptions(grid->Options() - TDBGridOptions{dgColLines});
    EXPECT_FALSE(grid->TCustomGrid::Options().Contains(goVertLine));
    // Unassigned row colours read as Color and are not stored.
    EXPECT_EQ(grid->OddRowColor(), grid->Color());
    EXPECT_FALSE(grid->OddRowColorAssigned());
    // Setting one row colour does not assign the other, which still reads as Color.
    grid->SetEvenRowColor(clYellow);
    EXPECT_EQ(grid->EvenRowColor(), clYellow);
    EXPECT_EQ(grid->OddRowColor(), grid->Color());
}

TEST_F(DataGridTest, SelectionKindsAndTheSameDataSource) {
    Fill(2);
    grid->SetDataSource(source);
    EXPECT_TRUE(grid->SelectionKindAllowed(gstNon));
    EXPECT_FALSE(grid->SelectionKindAllowed(gstRectangle));
    grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect});
    EXPECT_TRUE(grid->SelectionKindAllowed(gstRectangle));
    grid->SelectedBookmarks().SetCurrentRowSelected(true);
    // Linking the same source again leaves in place the record selection made just before.
    grid->SetDataSource(source);
    EXPECT_EQ(grid->Selection().SelectionType(), gstRecordBookmarks);
    grid->SetOptions(grid->Options() + TDBGridOptions{dgRowSelect});
    EXPECT_FALSE(grid->SelectionKindAllowed(gstRectangle));
    EXPECT_TRUE(grid->SelectionKindAllowed(gstRecordBookmarks));
    // Narrowing the allowed kinds to gstAll drops the bookmark selection, no longer allowed, back
    // to gstNon.
    grid->SetAllowedSelections({gstAll});
    EXPECT_EQ(grid->Selection().SelectionType(), gstNon);
}

TEST_F(DataGridTest, NestedChangesRelayoutOnceAtTheOutermostEnd) {
    Fill(3);
    grid->SetDataSource(source);
    // LayoutCount counts relayouts done, so its difference from this value shows how many the
    // brackets produced.
    int before = grid->LayoutCount();
    grid->BeginLayout();
    grid->SetTitleHeight(10);
    grid->SetUseMultiTitle(true);
    grid->BeginLayout();
    grid->SetVTitleMargin(4);
    grid->EndLayout();
    // Closing the inner bracket does not relayout while the outer one is still open.
    EXPECT_EQ(grid->LayoutCount(), before);
    grid->EndLayout();
    EXPECT_EQ(grid->LayoutCount(), before + 1);
    EXPECT_EQ(grid->LayoutUpdateLevel(), 0);
    EXPECT_EQ(grid->LayoutLockCount(), 0);
    // A bare lock suppresses relayouts without making up for them.
    grid->LockLayout();
    grid->SetVTitleMargin(6);
    grid->UnlockLayout();
    EXPECT_EQ(grid->LayoutCount(), before + 1);
}

TEST_F(DataGridTest, EditingPermissionsFollowGridColumnAndField) {
    Fill(2);
    grid->SetDataSource(source);
    Pump();
    TColumnEh* name = Col(1);
    EXPECT_TRUE(name->CanModify(false));
    // The grid's read-only flag reaches the column: CanModify fails and the column reports
    // ReadOnly.
    grid->SetReadOnly(true);
    EXPECT_FALSE(name->CanModify(false));
    EXPECT_TRUE(name->ReadOnly());
    grid->SetReadOnly(false);
    // Allowing only inserts forbids changing an existing record.
    grid->SetAllowedOperations({alopInsertEh});
    EXPECT_FALSE(name->CanModify(false));
    grid->SetAllowedOperations({alopUpdateEh});
    // CanModify(true) also puts the dataset into edit, as the next check shows, so the test
    // cancels that edit at the end.
    EXPECT_TRUE(name->CanModify(true));
    EXPECT_EQ(data->State(), dsEdit);
    data->Cancel();
}

TEST(DBGridEhStyle, LightenColorAndRegisteredGrids) {
    // Channel by channel: white glass over black.
    TColor c = LightenColor(0x000000, 0xFFFFFF, false);
    // v = 0 + 127.5 = 127.5; v + (225 - v) * 0.6 = 186 (rounded)
    EXPECT_EQ(c & 0xFF, 186);
    // The glass is white in every channel, so green matches red.
    EXPECT_EQ((c >> 8) & 0xFF, 186);
    // The same step from v = 255 gives 255 + (225 - 255) * 0.6 = 237, which pulls a white base
    // slightly down.
    EXPECT_EQ(LightenColor(0xFFFFFF, 0xFFFFFF, false) & 0xFF, 237);
    // With ungray the value moves away from 122 by a quarter.
    EXPECT_EQ(LightenColor(0x000000, 0xFFFFFF, true) & 0xFF, 202);
}

} // namespace tvtest

namespace tvtest {

using namespace tv;

TEST_F(DataGridTest, TitleFontFollowsTheParentsFontUntilSet) {
    ASSERT_TRUE(grid->ParentFont());
    form->Font()->SetSize(12);
    // While ParentFont holds, the form's size flows to the grid's font and on to its title and
    // footer fonts.
    EXPECT_EQ(grid->Font()->Size(), 12);
    EXPECT_EQ(grid->TitleFont()->Size(), 12);
    EXPECT_EQ(grid->FooterFont()->Size(), 12);
    EXPECT_TRUE(grid->ParentFont());
    // Changing the title font's style clears ParentFont. The form's later size of 14 then no
    // longer reaches the title font, which keeps size 12 and its bold style.
    grid->TitleFont()->SetStyle({fsBold});
    EXPECT_FALSE(grid->ParentFont());
    form->Font()->SetSize(14);
    EXPECT_EQ(grid->TitleFont()->Size(), 12);
    EXPECT_TRUE(grid->TitleFont()->Style().Contains(fsBold));
}

} // namespace tvtest
