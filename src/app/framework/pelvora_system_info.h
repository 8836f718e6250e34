#pragma once

#include "engine/base/color.h"

// Limits that the maker's apps share, and what they note about the device.
class PelvoraSystemInfo {
public:
    static constexpr int TARGET_ANDROID_VERSION = 20, TARGET_IOS_VERSION = 20;
    static constexpr float MAX_ZOOM = 25, MIN_ZOOM = 10, SENSITIVE_ZOOM = 0.3F, DEFAULT_ZOOM = 18.5F;
    static constexpr float MULTIPLE_CHOICE_TIME = 30, MULTIPLE_CHOICE_RESULT_SHOW_TIME = 5;
    static constexpr float SUBJECTIVE_ANSWER_TIME = 30, SUBJECTIVE_ANSWER_RESULT_SHOW_TIME = 5;
    static constexpr float OX_QUIZ_WAIT_TIMER = 30, OX_QUIZ_QUIZ_TIMER = 20;
    static constexpr float FIND_OBJECT_WAIT_TIMER = 10, FIND_OBJECT_WAIT_TIME = 30, WORLD_VOTE_WAIT_TIMER = 10;
    static constexpr int DAILY_HEART_COUNT = 10, MAX_FRIEND = 20;
    static constexpr const char* BAN_CHAT_KEY = "BAN_CHAT_KEY";
    static constexpr const char* BAN_CHAT_TIME = "BAN_CHAT_TIME";
    static constexpr const char* LANGUAGE_SETTING_KET = "LANGUAGE_SETTING_KET";

    static int GetVersion() { return TARGET_ANDROID_VERSION; }

    // Both are (0, 0, 0, 0).
    static engine::Color alphaBlack0Color() { return State()._alphaBlack0Color; }
    static engine::Color alphaWhite0Color() { return State()._alphaWhite0Color; }

    // The last height above 0 that was set, so that it outlasts the keyboard's closing.
    static float keyboardHeight() { return State()._keyboardHeight; }
    static void SetKeyboardHeight(float value);
    static float navBarHeight() { return State()._navBarHeight; }
    static void SetNavBarHeight(float value) { State()._navBarHeight = value; }
    static bool isHaveNavBar() { return State()._isHaveNavBar; }
    static void SetIsHaveNavBar(bool value) { State()._isHaveNavBar = value; }
    static bool zoomSensitivity() { return State()._zoomSensitivity; }
    static void SetZoomSensitivity(bool value) { State()._zoomSensitivity = value; }

    // Of the keyboard that is showing, in pixels, with or without its edit line; 0 when none is.
    static int GetKeyboardHeight(bool includeInput);

private:
    struct Values {
        engine::Color _alphaBlack0Color{0, 0, 0, 0}, _alphaWhite0Color{0, 0, 0, 0};
        float _keyboardHeight = 0, _navBarHeight = 0;
        bool _isHaveNavBar = false, _zoomSensitivity = false;
    };
    static Values& State();
};
