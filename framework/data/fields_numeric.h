#pragma once
// Number fields: the integers, floats, currency and the two decimal kinds.
// They are right-aligned and format with DisplayFormat / EditFormat.
#include "framework/data/field.h"

namespace tv {

class TNumericField : public TField {
    TV_CLASS(TNumericField, TField)
public:
    explicit TNumericField(TComponent* owner = nullptr);
    bool IsValidChar(char32_t c) const override;

protected:
    // Appends the value as DisplayFormat / EditFormat, or the currency or
    // general form, shows it.
    void AppendNumber(std::string& out, double value, bool displayText, int defaultDecimals) const;
    // The same for a decimal kept as a currency, every digit of it.
    void AppendCurrency(std::string& out, tv::Currency value, bool displayText) const;
    int DefaultDisplayWidth() const override { return 10; }
};

class TIntegerField : public TNumericField {
    TV_CLASS(TIntegerField, TNumericField)
public:
    explicit TIntegerField(TComponent* owner = nullptr);
    std::int64_t MinValue() const { return minValue_; }
    std::int64_t MaxValue() const { return maxValue_; }
    // 0 and 0 mean the type's own range.
    void SetMinValue(std::int64_t v) { minValue_ = v; }
    void SetMaxValue(std::int64_t v) { maxValue_ = v; }
    Variant Normalize(const Variant& v) const override;
    void SetAsString(const std::string& s) override;

protected:
    TIntegerField(TComponent* owner, TFieldType type, std::int64_t lo, std::int64_t hi);
    void AppendText(std::string& out, bool displayText) const override;

private:
    std::int64_t typeMin_, typeMax_;
    std::int64_t minValue_ = 0, maxValue_ = 0;
};

class TSmallintField : public TIntegerField {
    TV_CLASS(TSmallintField, TIntegerField)
public:
    explicit TSmallintField(TComponent* owner = nullptr);
};

class TWordField : public TIntegerField {
    TV_CLASS(TWordField, TIntegerField)
public:
    explicit TWordField(TComponent* owner = nullptr);
};

class TAutoIncField : public TIntegerField {
    TV_CLASS(TAutoIncField, TIntegerField)
public:
    explicit TAutoIncField(TComponent* owner = nullptr);
};

class TLargeintField : public TIntegerField {
    TV_CLASS(TLargeintField, TIntegerField)
public:
    explicit TLargeintField(TComponent* owner = nullptr);
};

class TFloatField : public TNumericField {
    TV_CLASS(TFloatField, TNumericField)
public:
    explicit TFloatField(TComponent* owner = nullptr);
    Variant Normalize(const Variant& v) const override;
    void SetAsString(const std::string& s) override;

protected:
    void AppendText(std::string& out, bool displayText) const override;
};

class TCurrencyField : public TFloatField {
    TV_CLASS(TCurrencyField, TFloatField)
public:
    explicit TCurrencyField(TComponent* owner = nullptr);
};

// Decimal with up to four decimals (Size), stored exactly as Currency.
class TBCDField : public TNumericField {
    TV_CLASS(TBCDField, TNumericField)
public:
    explicit TBCDField(TComponent* owner = nullptr);
    Variant Normalize(const Variant& v) const override;
    void SetAsString(const std::string& s) override;
    TBcd AsBCD() const override;

protected:
    void AppendText(std::string& out, bool displayText) const override;
};

// Decimal of Precision digits with Size decimals. Values with at most four
// decimals are stored exactly (as Currency), wider scales as doubles that read
// back as the same decimal. A value either cannot hold is refused ("Invalid
// value for field"). Precision 18, the widest a column declares, is held to
// the stored type's range alone.
class TFMTBCDField : public TNumericField {
    TV_CLASS(TFMTBCDField, TNumericField)
public:
    explicit TFMTBCDField(TComponent* owner = nullptr);
    Variant Normalize(const Variant& v) const override;
    // A value kept as a double reads as its decimal, every digit of the scale.
    std::string AsString() const override;
    void SetAsString(const std::string& s) override;
    TBcd AsBCD() const override;
    void SetAsBCD(const TBcd& v) override;

protected:
    void AppendText(std::string& out, bool displayText) const override;

private:
    // Size, at most the eight decimals of a TBcd.
    int Decimals() const;
    // The decimal as the field stores it; EBcdException or the field's value
    // error when it does not fit.
    Variant Kept(const TBcd& value) const;
    [[noreturn]] void ValueError() const;
};

} // namespace tv
