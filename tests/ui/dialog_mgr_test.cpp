// The dialog manager and base as the game drives them: drawing order, nickname look-up, the once-only close of
// a dialog that takes no more input, the empty event, the open queue, and the manager's closes taking each
// dialog's own road.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_background.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui_app.h"

namespace larder::testing {
namespace {

using Log = std::vector<std::string>;

// Records every hook, in order, into the log its template shares.
class ProbeDialog : public UIDialogAdapter {
 public:
  // Shared with the fixture, so the entries can still be read after the dialog is gone.
  std::shared_ptr<Log> log;
  // An optional action to run in the middle of a close; a test uses it to open another dialog from
  // there.
  std::function<void()> onClosing;
  void OnInitParam(const UiParams& params) override {
    const auto* tag = ParamAt<std::string>(params, 0);
    Add("param " + (tag ? *tag : std::string("-")));
  }
  void OnInitUI() override { Add("init"); }
  void OnDialogShowFinish() override { Add("shown"); }
  void OnDialogStartClose() override { Add("start close"); }
  void OnDialogClosing() override {
    Add("closing");
    // Moved into a local first, so the callable stays alive while it runs even if it replaces this
    // field or ends the dialog.
    if (auto action = std::move(onClosing)) action();
  }
  void OnDialogCloseFinish() override { Add("close finish"); }

 private:
  // The first four characters of the node's name are the nickname, so "0100 Probe(Clone)" logs as
  // "0100 init" and the like.
  void Add(const std::string& what) { log->push_back(Host().Name().substr(0, 4) + " " + what); }
};

// Makes a template whose dialog logs its hooks and has one button, "ok", that closes it. A sort
// override above 0 fixes the drawing order; 0 leaves it to the manager.
DialogTemplate Probe(const std::string& name, const std::shared_ptr<Log>& log, int sortOverride = 0,
                     UIDialog::AnimationType out = UIDialog::AnimationType::Center) {
  return {name, [log, sortOverride, out](engine::Node& root) {
            auto [dialog, logic, body] = DialogWindow<ProbeDialog>(root, {.title = "tx0300"});
            logic.log = log;
            dialog.dialogOutType = out;
            if (sortOverride > 0) root.Add<UIDialogConfig>().sortOverride = sortOverride;
            kit::Button(body, "ok", {.label = "tx0311", .onClick = kit::Bind(logic, &ProbeDialog::CloseDialog)});
          }};
}

class DialogMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must exist before the app is built, because each template copies this pointer when it is
    // made.
    log = std::make_shared<Log>();
    // The odd ones each serve a test: 0102 has a fixed order of 50, 0104 closes without animation,
    // and two templates share the nickname 0105.
    app = std::make_unique<UiApp>(
        UiAppOptions{.dataDir = folder.Path(),
                     .dialogs = {Probe("0100 Probe", log), Probe("0101 Probe", log), Probe("0102 Fixed", log, 50),
                                 Probe("0103 Probe", log), Probe("0104 Instant", log, 0, UIDialog::AnimationType::None),
                                 Probe("0105 First", log), Probe("0105 Second", log)}});
    mgr = UIDialogMgr::Ins();
    ASSERT_TRUE(mgr);
    // Counts how often the event is raised, not whether the manager is empty, so a doubled event
    // shows.
    mgr->GetOnEmptyEvent().AddListener(mgr->Host(), [this] { ++empties; });
  }
  UIDialogAdapter* Open(const std::string& nick, const std::string& tag = "-") {
    return mgr->ShowDialogByNickName(nick, {tag});
  }
  // The sort order sits on the canvas of the background that wraps the dialog, so the search goes
  // up through the parents.
  int OrderOf(UIDialogAdapter* dialog) {
    return dialog->Host().GetInParents<UIDialogBackground>()->Host().Get<engine::Canvas>()->sortOrder;
  }
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log->begin(), log->end(), entry)); }

  // Members are destroyed in reverse order, so the app goes before the log and the folder it works
  // with.
  TempFolder folder;
  std::shared_ptr<Log> log;
  std::unique_ptr<UiApp> app;
  UIDialogMgr* mgr = nullptr;
  int empties = 0;
};

TEST_F(DialogMgrTest, NewDialogsDrawAboveEveryOpenOne) {
  UIDialogAdapter* a = Open("0100");
  UIDialogAdapter* b = Open("0101");
  UIDialogAdapter* fixed = Open("0102");
  UIDialogAdapter* c = Open("0103");
  // The first dialog gets 10 and each later one 10 plus the number already open: 11 with one open,
  // 13 with three.
  EXPECT_EQ(OrderOf(a), 10);
  EXPECT_EQ(OrderOf(b), 11);
  EXPECT_EQ(OrderOf(fixed), 50);
  EXPECT_EQ(OrderOf(c), 13);  // the fixed one counts like any other entry
  // With the two oldest gone the count alone would put the next one level with the newest.
  a->CloseDialog();
  b->CloseDialog();
  app->Seconds(0.5f);
  ASSERT_EQ(mgr->OpenNicknames(), (std::vector<std::string>{"0102", "0103"}));
  UIDialogAdapter* d = Open("0100");
  // The new dialog must come above the newest ordinary one, at 13, and still below the fixed 50:
  // an override is not a height that later dialogs climb over.
  EXPECT_GT(OrderOf(d), OrderOf(c));
  EXPECT_LT(OrderOf(d), OrderOf(fixed));
}

TEST_F(DialogMgrTest, EveryAnimationTypeOpensAndClosesInTime) {
  using Type = UIDialog::AnimationType;
  // None is absent because it plays no animation; the instant close has a test of its own.
  for (const Type type : {Type::Up, Type::Center, Type::Down, Type::Fade, Type::ColorFade, Type::Dark_Up,
                          Type::Dark_Center, Type::Dark_Down, Type::Dark_Fade}) {
    SCOPED_TRACE(UIDialog::OpenState(type));
    UIDialogAdapter* probe = Open("0100");
    probe->dialog->dialogInType = probe->dialog->dialogOutType = type;
    auto* background = probe->Host().GetInParents<UIDialogBackground>();
    engine::Animator& animator = *background->animator;
    ASSERT_TRUE(animator.HasState(UIDialog::OpenState(type)));
    ASSERT_TRUE(animator.HasState(UIDialog::CloseState(type)));
    // Longer closes would swallow the dialog that a caller opens right after.
    EXPECT_LT(animator.StateDuration(UIDialog::CloseState(type)), 0.5f);
    // Half a second is also the limit for opening: a slower one would leave "shown" out of the
    // log.
    app->Seconds(0.5f);
    EXPECT_EQ(Count("0100 shown"), 1);
    probe->CloseDialog();
    app->Seconds(0.5f);
    EXPECT_FALSE(mgr->HasDialogs());
    // Cleared each round, so the count of "shown" starts from zero for the next type.
    log->clear();
  }
}

TEST_F(DialogMgrTest, NicknamesFindTheFirstTemplateAndAnOpenDialogIsReturned) {
  UIDialogAdapter* first = Open("0105", "one");
  ASSERT_TRUE(first);
  // Both 0105 templates fit the nickname, and the one registered first is used.
  EXPECT_EQ(first->Host().Name(), "0105 First(Clone)");
  EXPECT_EQ(Open("0105", "two"), first);  // the same frame, and its parameters are not delivered
  EXPECT_EQ(Count("0105 param one"), 1);
  EXPECT_EQ(Count("0105 param two"), 0);
  EXPECT_TRUE(mgr->HasDialogByNickName("0105"));
  // The look-up compares the start of the name, so "0105 Fi" is found while "First", from the
  // middle, is not.
  EXPECT_TRUE(mgr->HasDialogByNickName("0105 Fi"));
  EXPECT_FALSE(mgr->HasDialogByNickName("First"));
  EXPECT_EQ(Open("0999"), nullptr);
}

TEST_F(DialogMgrTest, AClosingDialogClosesOnceAndTakesNoMoreInput) {
  UIDialogAdapter* probe = Open("0100");
  int finished = 0;
  probe->OnCloseFinishAction = [&] { ++finished; };
  app->Seconds(0.5f);
  EXPECT_EQ(Count("0100 shown"), 1);
  engine::Node* ok = app->Find("ok");
  ASSERT_TRUE(ok);
  ASSERT_TRUE(app->Tap("ok"));
  EXPECT_FALSE(app->Tap("ok")) << "the button of a closing dialog is still reachable";
  // Presses the button's place without asking whether it can be reached, so a click that still got
  // through would show in the log below.
  app->TapAt(*ok);
  // Callers close a dialog and then everything.
  probe->CloseDialog();
  mgr->CloseDialog("0100");
  mgr->CloseAllDialog();
  app->Seconds(0.5f);
  // One entry for each hook, in spite of the extra taps and the three further closes.
  EXPECT_EQ(*log,
            (Log{"0100 param -", "0100 init", "0100 shown", "0100 start close", "0100 closing", "0100 close finish"}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(empties, 1);
  EXPECT_FALSE(mgr->HasDialogs());
}

TEST_F(DialogMgrTest, AnInstantCloseFinishesBeforeItsClosingHook) {
  UIDialogAdapter* instant = Open("0104");
  app->Frames(2);
  log->clear();
  instant->CloseDialog();
  // No frame runs between the call and this check, so the whole close happens inside CloseDialog.
  // Without an animation to wait for, the finish comes before the closing hook; an animated close
  // has them the other way round.
  EXPECT_EQ(*log, (Log{"0104 start close", "0104 close finish", "0104 closing"}));
  EXPECT_FALSE(mgr->HasDialogs());
  EXPECT_EQ(empties, 1);
}

TEST_F(DialogMgrTest, ClosingAllRaisesTheEmptyEventAsEachFinishes) {
  Open("0100");
  Open("0101");
  app->Frames(2);
  mgr->CloseAllDialog();
  // The dialogs leave the history at once, while their animations still play and the event is
  // still to come.
  EXPECT_FALSE(mgr->HasDialogs());
  EXPECT_EQ(empties, 0);
  app->Seconds(0.5f);
  // Each of the two raises the event as it finishes, because the history is already empty by then.
  EXPECT_EQ(empties, 2);
  mgr->CloseAllDialog();
  EXPECT_EQ(empties, 2);
}

// A queued pop-up ends its task in its closing hook or its close action: every close of the manager runs both,
// once, as the dialog's own button does.
TEST_F(DialogMgrTest, EveryCloseOfTheManagerTakesTheDialogsOwnRoad) {
  // The entry without a function stands for a tap on the dialog's own button; the others call the
  // manager.
  const std::vector<std::pair<const char*, std::function<void(UIDialogAdapter&)>>> roads{
      {"own button", nullptr},
      {"all", [this](UIDialogAdapter&) { mgr->CloseAllDialog(); }},
      {"by name", [this](UIDialogAdapter&) { mgr->CloseDialog("0100"); }},
      {"newest", [this](UIDialogAdapter&) { mgr->CloseDialog(); }},
      {"by dialog", [this](UIDialogAdapter& d) { mgr->CloseDialog(*d.GetUIDialog()); }},
  };
  for (const auto& [road, close] : roads) {
    SCOPED_TRACE(road);
    UIDialogAdapter* probe = Open("0100");
    int actions = 0;
    probe->GetUIDialog()->OnDialogCloseAction = [&] { ++actions; };
    app->Seconds(0.5f);
    // Drops the entries of the opening, so the comparison holds the close alone.
    log->clear();
    if (!close) {
      ASSERT_TRUE(app->Tap("ok"));
    } else {
      close(*probe);
    }
    app->Seconds(0.5f);
    EXPECT_EQ(*log, (Log{"0100 start close", "0100 closing", "0100 close finish"}));
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(mgr->HasDialogs());
  }
}

TEST_F(DialogMgrTest, ADialogOpenedByAClosingHookOutlivesCloseAll) {
  auto* first = static_cast<ProbeDialog*>(Open("0100"));
  Open("0101");
  // Runs while CloseAllDialog is still at work, so the new dialog joins the history in the middle
  // of it and must not be closed along with the rest.
  first->onClosing = [this] { Open("0103"); };
  app->Frames(2);
  mgr->CloseAllDialog();
  // Checked at once and again after the animations, since a late finish of the two old dialogs
  // could also take the new one away.
  EXPECT_EQ(mgr->OpenNicknames(), std::vector<std::string>{"0103"});
  app->Seconds(0.5f);
  EXPECT_EQ(mgr->OpenNicknames(), std::vector<std::string>{"0103"});
  EXPECT_EQ(empties, 0) << "the history never emptied";
}

TEST_F(DialogMgrTest, QueuedOpensWaitForTheirTurn) {
  UIDialogAdapter* first = Open("0100", "a");
  // Null because a dialog with that nickname is open: the request is queued instead of being
  // dropped or handed that dialog.
  EXPECT_EQ(mgr->ShowOrQueueDialog("0100", {std::string("b")}), nullptr);
  mgr->QueueDialog("0103", {std::string("queued")});
  app->Frames(3);
  EXPECT_EQ(mgr->OpenNicknames(), std::vector<std::string>{"0100"});
  first->CloseDialog();
  app->Seconds(0.5f);
  // The same nickname's request waited for that dialog alone, the plain one for no dialog at all.
  EXPECT_EQ(mgr->OpenNicknames(), std::vector<std::string>{"0100"});
  EXPECT_EQ(Count("0100 param b"), 1);
  // Closes the dialog opened with "b". Only now is nothing left open, which is what the plain
  // request for 0103 was waiting for.
  mgr->CloseDialog();
  app->Seconds(0.5f);
  EXPECT_EQ(mgr->OpenNicknames(), std::vector<std::string>{"0103"});
  EXPECT_EQ(Count("0103 param queued"), 1);
}

}  // namespace
}  // namespace larder::testing
