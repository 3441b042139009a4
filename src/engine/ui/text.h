#pragma once

#include <memory>

#include "engine/draw/graphic.h"
#include "engine/text/localization.h"
#include "engine/text/text_style.h"
#include "engine/ui/content.h"

namespace engine {

// A label, centred in its node's height. It shrinks to fit the node; a side of size 0 sets no limit.
class Text : public Graphic, public Content {
public:
    explicit Text(Caption caption = {}, const TextStyle& style = {});
    ~Text() override;

    // A text or a term. "<color=#rrggbb>…</color>" colours a stretch of it.
    void SetText(Caption caption);
    // For what a player or a peer wrote: shown as it stands, tags included.
    void SetPlainText(std::string text);
    // The same, for a small place: whole if it fits at `smallest` or larger, else as much of its start as
    // fits, and an ellipsis, so that a long name never shrinks out of reading.
    void SetPlainTextWithin(std::string text, float smallest);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    // An unknown term is logged as an error.
    void SetTerm(std::string term) { SetText(Term(std::move(term))); }
    // Fills the term's "{name}" place. The value may itself be a Term.
    void SetParam(const std::string& name, Caption value);
    const Caption& GetCaption() const { return _caption; }
    // As the player reads it.
    std::string GetText() const;

    const TextStyle& GetStyle() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size) { SetStyle(_style.Sized(size)); }
    // The alpha also fades the outline.
    Color GetColor() const { return _style.color.WithAlpha(_alpha); }
    void SetColor(Color color);

    // The box that the letters take in the node's space, and their size after shrinking.
    Rect GetTextRect() const;
    float GetFittedFontSize() const;

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Draw(Painter& painter) const override;
    // A counter also makes the glyphs of all ten digits, which its next values will need.
    void Preload(Painter& painter) const override;
    bool StaysInRect() const override;

private:
    struct Cache;
    Cache& Shape() const;
    Cache& FitToNode() const;
    void Show(Caption caption, bool tags);
    void Changed();

    Caption _caption;
    TermParams _params;
    TextStyle _style;
    float _alpha = 1;
    bool _tags = true;
    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace engine
