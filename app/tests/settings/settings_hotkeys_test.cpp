#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

#include "kelvane/ui/text/hotkeys.h"
#include "settings/view_model_fixture.h"

namespace kelvane::ui {
namespace {

using VM = SettingsViewModel;
using Hotkeys = testing::ViewModelTest;

QVariantMap rowOf(const VM& vm, VM::Action action) {
    for (const auto& row : vm.hotkeys())
        if (row.toMap().value("action").toInt() == static_cast<int>(action)) return row.toMap();
    return {};
}

TEST_F(Hotkeys, BindingNormalisesUnbindsAndAsksOnce) {
    auto vm = make();
    EXPECT_EQ(vm->bindings(), defaultHotkeys());
    QSignalSpy changed(vm.get(), &VM::hotkeysChanged);

    // Show-window is global by default: an empty text clears both.
    vm->bindHotkey(VM::Action::ShowWindow, "");
    EXPECT_TRUE(rowOf(*vm, VM::Action::ShowWindow).value("sequence").toString().isEmpty());
    EXPECT_FALSE(rowOf(*vm, VM::Action::ShowWindow).value("global").toBool());
    vm->bindHotkey(VM::Action::ShowWindow, "");  // nothing left to clear
    EXPECT_EQ(changed.count(), 1);

    vm->bindHotkey(VM::Action::Mute, "ctrl+shift+m");
    EXPECT_EQ(rowOf(*vm, VM::Action::Mute).value("sequence").toString(), "Ctrl+Shift+M");
    vm->bindHotkey(VM::Action::Mute, "Ctrl+Shift+M");  // the same combination
    vm->bindHotkey(VM::Action::Answer, "Ctrl+A, Ctrl+B");
    EXPECT_TRUE(rowOf(*vm, VM::Action::Answer).value("sequence").toString().isEmpty());
    vm->bindHotkey(static_cast<VM::Action>(9), "Ctrl+Z");
    vm->setHotkeyGlobal(VM::Action::Mute, true);
    vm->setHotkeyGlobal(VM::Action::Mute, true);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(drain(), (std::vector<std::string>(4, "hotkeys 5")));
}

TEST_F(Hotkeys, ClashesResetAndTheStoredGroup) {
    auto vm = make();
    vm->bindHotkey(VM::Action::Mute, "Ctrl+Alt+A");  // answer's default
    EXPECT_TRUE(rowOf(*vm, VM::Action::Mute).value("clashing").toBool());
    EXPECT_TRUE(rowOf(*vm, VM::Action::Answer).value("clashing").toBool());
    EXPECT_FALSE(rowOf(*vm, VM::Action::HangUp).value("clashing").toBool());
    drain();

    QSignalSpy changed(vm.get(), &VM::hotkeysChanged);
    vm->resetHotkeys();
    vm->resetHotkeys();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(drain().size(), 1u);

    // The stored group is shown as the bindings in effect; an equal one is silent.
    core::HotkeySettings stored;
    stored.hotkeys = {{core::HotkeyAction::mute, "Ctrl+Shift+U", false}};
    vm->showHotkeys(stored);
    EXPECT_EQ(vm->bindings(), hotkeysInEffect(stored.hotkeys));
    vm->showHotkeys(stored);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(jobs.empty());
}

TEST_F(Hotkeys, KeysAreReadJudgedAndShown) {
    auto vm = make();
    EXPECT_TRUE(vm->sequenceFor(Qt::Key_Shift, Qt::ShiftModifier).isEmpty());
    EXPECT_TRUE(vm->sequenceFor(Qt::Key_AltGr, 0).isEmpty());
    EXPECT_EQ(vm->sequenceFor(Qt::Key_A, Qt::ControlModifier), "Ctrl+A");
    EXPECT_EQ(vm->checkSequence("A"), VM::KeyProblem::NoModifier);
    EXPECT_EQ(vm->checkSequence("Ctrl+A, Ctrl+B"), VM::KeyProblem::Unreadable);
    EXPECT_EQ(vm->checkSequence("Ctrl+Alt+A"), VM::KeyProblem::None);
    // An empty text means no hotkey, which is allowed.
    EXPECT_EQ(vm->checkSequence(""), VM::KeyProblem::None);
    EXPECT_TRUE(vm->shownSequence("").isEmpty());
    EXPECT_FALSE(vm->shownSequence("Ctrl+Alt+A").isEmpty());
}

TEST_F(Hotkeys, RegistrationKeepsTheFirstAnswerOfAnActionAndCapturingComesFirst) {
    auto vm = make();
    QSignalSpy changed(vm.get(), &VM::hotkeysChanged);
    vm->showHotkeyRegistration({{core::HotkeyAction::showWindow, 2},
                                {core::HotkeyAction::showWindow, 0},
                                {core::HotkeyAction::mute, 7},
                                {core::HotkeyAction::answer, 3}},
                               true);
    EXPECT_EQ(rowOf(*vm, VM::Action::ShowWindow).value("grab").toInt(), static_cast<int>(VM::Grab::Taken));
    EXPECT_EQ(rowOf(*vm, VM::Action::Answer).value("grab").toInt(), static_cast<int>(VM::Grab::NoSuchKey));
    EXPECT_EQ(rowOf(*vm, VM::Action::Mute).value("grab").toInt(), static_cast<int>(VM::Grab::Working));
    EXPECT_TRUE(vm->globalSupported());
    vm->showHotkeyRegistration({{core::HotkeyAction::showWindow, 2}, {core::HotkeyAction::answer, 3}}, true);
    EXPECT_EQ(changed.count(), 1);

    std::vector<std::string> order;
    QObject::connect(vm.get(), &VM::capturingKeysChanged, [&] { order.push_back("capturing"); });
    QObject::connect(vm.get(), &VM::hotkeysChanged, [&] { order.push_back("hotkeys"); });
    vm->setCapturingKeys(true);
    vm->setCapturingKeys(true);
    EXPECT_EQ(order, (std::vector<std::string>{"capturing", "hotkeys"}));

    QSignalSpy fired(vm.get(), &VM::hotkeyActivated);
    vm->fireHotkey(core::HotkeyAction::mute);
    ASSERT_EQ(fired.count(), 1);
    EXPECT_EQ(fired.at(0).at(0).value<VM::Action>(), VM::Action::Mute);
}

}  // namespace
}  // namespace kelvane::ui
