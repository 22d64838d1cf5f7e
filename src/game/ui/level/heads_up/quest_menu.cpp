/*
 * Slides a quest's panel and its folded tab in and out, and plays the reward when the quest is
 * done. QuestMenu passes the quest manager's signals to the window: a start fills in the texts and
 * opens the panel, a count moves the bar, a completion runs the reward routine. Panel and tab
 * share one tween sequence per window, so a new movement replaces the one under way. OnWake must
 * have stored the shown places before a slide can run.
 */
#include "game/ui/level/heads_up/quest_menu.h"

#include "engine/render/sprite.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/widgets/animated_icons.h"

namespace game {

REGISTER_CLASS(QuestWindow);
REGISTER_CLASS(QuestMenu);

namespace {

const Vector2 CounterRetreat{500, 0};

Tween Slide(Element& element, float x, Ease ease) {
    return element.AnchoredMoveTo({x, element.AnchoredPosition().y}, QuestWindow::AnimationTime).SetEase(ease);
}

/// Answers the x that it had.
float Mirror(Element& element) {
    // An element authored at x = -200 is moved to 200, and -200 is returned as its shown place.
    // Negating that value later gives the hidden place again.
    const Vector2 shown = element.AnchoredPosition();
    element.SetAnchoredPosition({-shown.x, shown.y});
    return shown.x;
}

} // namespace

void QuestWindow::Bind(Fields& fields) {
    FIELDS(fields, _mainTransform, _smallIconTransform, _button, _icon, _smallIcon, _questText, _questRewardText,
           _questProgressText, _smallProgressText, _progressFiller, _coinAnimatedIcon, _coinIconTransform,
           _defaultIcon);
}

void QuestWindow::OnWake() {
    _mainXPosition = Mirror(*_mainTransform);
    _smallXPosition = Mirror(*_smallIconTransform);
    Element& counter = Element::Of(_coinAnimatedIcon->Object());
    // The shown place has to be read before the counter is moved away, because PlayReward slides
    // back to it.
    _startPosition = counter.AnchoredPosition();
    counter.SetAnchoredPosition(_startPosition + CounterRetreat);
}

void QuestWindow::Init(const BaseQuest& quest) {
    // Held weakly, so the window doesn't keep a finished quest alive; PlayReward checks whether it
    // still exists.
    _questData = quest.weak_from_this();
    const bool hasIcon = quest.IconTypeId != QuestIconTypeId::None;
    _icon->SetSprite(hasIcon ? Visuals().Icon(quest.IconTypeId) : _defaultIcon);
    _icon->SetNativeSize();
    _smallIcon->SetSprite(_icon->GetSprite());
    _questText->SetText(quest.GetDescription());
    // A reward of 1 shows the coin icon without a number, and a reward of 0 hides the icon as
    // well.
    _questRewardText->SetText(quest.Reward > 1 ? Format(" {0}", quest.Reward) : "");
    _coinIconTransform->SetActive(quest.Reward > 0);
    // Reset first, so that the bar of a new quest grows from 0 and not from the previous quest's
    // count.
    _prevProgress = 0;
    UpdateProgress(quest);
    ShowMainWindow();
}

void QuestWindow::UpdateProgress(int count, int maxCount) {
    _questProgressText->SetText(Format("{0}/{1}", count, maxCount));
    _smallProgressText->SetText(_questProgressText->Text());
    _progressFiller->Animate(count, _prevProgress, maxCount);
    _prevProgress = count;
}

void QuestWindow::ShowMainWindow() {
    // The tab leaves in 0.5 s, the panel enters in 0.5 s and stays for 4 s, then folds back.
    // Pressing the button starts all this afresh.
    NewSlides()
        .Append(Slide(*_smallIconTransform, -_smallXPosition, Ease::InBack))
        .Append(Slide(*_mainTransform, _mainXPosition, Ease::OutBack))
        .AppendInterval(HideTime)
        .OnComplete({this, &QuestWindow::HideMainWindow});
}

void QuestWindow::HideMainWindow() {
    NewSlides()
        .Append(Slide(*_mainTransform, -_mainXPosition, Ease::InBack))
        .Append(Slide(*_smallIconTransform, _smallXPosition, Ease::OutBack));
}

void QuestWindow::HideAll(float delay) {
    NewSlides()
        .AppendInterval(delay)
        .Append(Slide(*_mainTransform, -_mainXPosition, Ease::InBack))
        .Append(Slide(*_smallIconTransform, -_smallXPosition, Ease::InBack));
}

Tween QuestWindow::NewSlides() {
    Tweens::Kill(this);
    return Tweens::Sequence(this).SetId(this);
}

Routine QuestWindow::PlayReward(int reward) {
    ShowMainWindow();
    // By now the tab is out and the panel starts to slide in, so the coin counter comes in beside
    // it.
    co_await Seconds(AnimationTime);
    // If the quest is already gone, the bar stays as it is and the coins fly all the same.
    if (const auto quest = _questData.lock())
        UpdateProgress(quest->MaxCount, quest->MaxCount);

    Element& counter = Element::Of(_coinAnimatedIcon->Object());
    Slide(counter, _startPosition.x, Ease::OutBack);
    co_await Seconds(AnimationTime);
    SoundManager::PlaySound(SoundType::Coin);
    co_await _coinAnimatedIcon->CreateAnimation(_coinIconTransform->Position(), reward);

    SoundManager::PlaySound(SoundType::Coin);
    Slide(counter, _startPosition.x + CounterRetreat.x, Ease::InBack);
    co_await NextFrame();
    // This replaces the sequence of ShowMainWindow, including a fold still pending, which would
    // otherwise bring the tab back.
    HideAll(AnimationTime);
}

void QuestMenu::Bind(Fields& fields) {
    FIELDS(fields, _questWindow);
}

void QuestMenu::Enabled() {
    Listen(_questsManager->OnQuestStarted, [this](BaseQuest& quest) { _questWindow->Init(quest); });
    Listen(_questsManager->OnQuestCompleted, [this](BaseQuest& quest) { _questWindow->ShowReward(quest); });
    Listen(_questsManager->OnQuestCounterUpdate, [this](BaseQuest& quest) { _questWindow->UpdateProgress(quest); });
    // The quest listeners are set up before this call, so a quest that starts during Init reaches
    // the window.
    _questsManager->Init();
    Listen(Bus<EventWaveStarted>(), [this](const EventWaveStarted& event) { _questsManager->OnWaveStarted(event); });
}

} // namespace game
