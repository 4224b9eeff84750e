/*
 * Declares a framed, captioned group box and the check-box and radio-button controls.
 * TButtonControl holds a three-value state and the text alignment, and leaves two pure virtual
 * hooks to its subclasses: Toggle, for what one press does, and IsRadio. TCheckBox exposes the
 * full state and an AllowGrayed flag. TRadioButton's Toggle only checks. TRadioGroup owns a string
 * list and keeps raw pointers to radio buttons, read back through ButtonCount and Buttons.
 */
#pragma once
// TGroupBox (a framed, captioned container), TCheckBox and TRadioButton
// (radio buttons of one parent are checked one at a time).
#include <memory>
#include <vector>

#include "core/stringlist.h"
#include "framework/ui/controls.h"

namespace tv {

class TGroupBox : public TCustomControl {
    TV_CLASS(TGroupBox, TCustomControl)
public:
    explicit TGroupBox(TComponent* owner = nullptr);

protected:
    void AdjustClientRect(win::RECT& rect) override;
    void Paint() override;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
extern const TEnumInfo TCheckBoxStateInfo;

// What check boxes and radio buttons share: a box, a caption and a state
// that Space and clicks change.
class TButtonControl : public TCustomControl {
    TV_CLASS(TButtonControl, TCustomControl)
public:
    explicit TButtonControl(TComponent* owner = nullptr);
    static void Publish(TPublisher& p);
    // True only for cbChecked, so a grayed check box reports false here.
    bool Checked() const { return state_ == cbChecked; }
    virtual void SetChecked(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v) {
        alignment_ = v;
        Invalidate();
    }
    void Dispatch(Message& msg) override;

protected:
    void Paint() override;
    // Each subclass decides what one press does; TRadioButton's override only ever checks, never
    // unchecks.
    virtual void Toggle() = 0;
    virtual bool IsRadio() const = 0;
    void StateChanged();
    // Protected so TCheckBox::State can return all three values, while Checked collapses cbGrayed
    // into false.
    TCheckBoxState state_ = cbUnchecked;

private:
    // Starts at taRightJustify; SetAlignment invalidates even when the value is unchanged.
    TAlignment alignment_ = taRightJustify;
};

class TCheckBox : public TButtonControl {
    TV_CLASS(TCheckBox, TButtonControl)
public:
    using TButtonControl::TButtonControl;
    static void Publish(TPublisher& p);
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState v);
    bool AllowGrayed() const { return allowGrayed_; }
    // Only stores the flag; it neither repaints nor changes state_.
    void SetAllowGrayed(bool v) { allowGrayed_ = v; }

protected:
    void Toggle() override;
    bool IsRadio() const override { return false; }

private:
    bool allowGrayed_ = false;
};

class TRadioButton : public TButtonControl {
    TV_CLASS(TRadioButton, TButtonControl)
public:
    using TButtonControl::TButtonControl;
    void SetChecked(bool v) override;

protected:
    // Pressing a radio button that is already checked calls SetChecked(true) again and leaves it
    // checked.
    void Toggle() override { SetChecked(true); }
    bool IsRadio() const override { return true; }
};

// A group box of radio buttons made from its Items, in Columns.
class TRadioGroup : public TGroupBox {
    TV_CLASS(TRadioGroup, TGroupBox)
public:
    explicit TRadioGroup(TComponent* owner = nullptr);
    ~TRadioGroup() override;
    static void Publish(TPublisher& p);
    TStrings* Items() const { return items_.get(); }
    // Hands v to Assign on the group's own list rather than keeping the pointer, so items_ stays
    // owned by the group.
    void SetItems(TStrings* v) { items_->Assign(v); }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int v);
    int Columns() const { return columns_; }
    void SetColumns(int v);
    int ButtonCount() const { return int(buttons_.size()); }
    // Uses at(), so an index outside 0..ButtonCount()-1 throws std::out_of_range instead of
    // reading past the vector.
    TRadioButton* Buttons(int i) const { return buttons_.at(size_t(i)); }
    void Loaded() override;
    void SetEnabled(bool v) override;

protected:
    void AlignControls(TControl* control, win::RECT& rect) override;

private:
    void UpdateButtons();
    // Owned through unique_ptr; the pointer Items() returns is valid only while the group lives.
    std::unique_ptr<TStringList> items_;
    std::vector<TRadioButton*> buttons_;
    // itemIndex_ starts at -1 and columns_ at 1.
    int itemIndex_ = -1, columns_ = 1;
    bool updating_ = false;
};

} // namespace tv
