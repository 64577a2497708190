#pragma once

#include "framework/audio/AudioManager.h"
#include "framework/views/ElementStages.h"

namespace zintari {

/// The right or wrong mark that pops up after an answer. FeedbackIcon.qml gives it its look.
class AnimatedFeedbackIcon : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Reset()
    {
        setVisible(true);
        SetLocalScale(this, 0);
    }
    void Show() { ShowElement(this); }
    void Hide() { HideElement(this); }
};

/// The two marks "CorrectIndicator" and "IncorrectIndicator" under one parent.
class FeedbackIcons
{
public:
    FeedbackIcons() = default;
    explicit FeedbackIcons(const QQuickItem* parent)
        : _correct(FindChild<AnimatedFeedbackIcon>(parent, "CorrectIndicator")),
          _incorrect(FindChild<AnimatedFeedbackIcon>(parent, "IncorrectIndicator"))
    {}

    void Reset() const
    {
        _correct->Reset();
        _incorrect->Reset();
    }
    /// Puts both marks on the middle of `item`.
    void PlaceOver(const QQuickItem* item) const
    {
        for (AnimatedFeedbackIcon* icon : {_correct, _incorrect}) {
            const QPointF centre = item->mapToItem(icon->parentItem(), item->boundingRect().center());
            icon->setPosition(centre - icon->boundingRect().center());
        }
    }
    void Show(bool correct) const { (correct ? _correct : _incorrect)->Show(); }
    void ShowWithSound(bool correct) const
    {
        Show(correct);
        PlayVerdictSound(correct);
    }
    void Hide() const
    {
        _correct->Hide();
        _incorrect->Hide();
    }

private:
    AnimatedFeedbackIcon* _correct = nullptr;
    AnimatedFeedbackIcon* _incorrect = nullptr;
};

} // namespace zintari
