/*
 * Gives the program compile-time names for its text tables and text keys, so that callers write a
 * checked constant instead of a bare string. A load method hands one table name to
 * LocalizedDict::Load; the keys are then what texts are looked up by, which is why the tables are
 * loaded first. The names are views of string literals, so they stay valid for the whole run and
 * can be copied freely. A key stands in three places that have to agree: its constant, its string
 * and its entry in AllKeys.
 */
#pragma once

#include <array>
#include <string_view>

namespace framework::localization {

// The three text tables and the text keys the program looks up. Each key's value is its own name.
class LString {
public:
    // The tables, loaded in this order at start-up after the language is set; a later table's
    // text of a key wins.
    static constexpr std::string_view TrevokText = "TrevokText";
    // Loaded between the other two: its text of a key replaces the one from TrevokText and is
    // itself replaced by one from UIPrefabText.
    static constexpr std::string_view ScriptText = "ScriptText";
    // Loaded last. A key with text A in TrevokText, B in ScriptText and C here ends up as C; a key
    // absent here keeps B.
    static constexpr std::string_view UIPrefabText = "UIPrefabText";
    // The three load methods do not call one another and keep no record of what was loaded, so the
    // order given above is up to the caller.
    static void Load_TrevokText();
    static void Load_ScriptText();
    static void Load_UIPrefabText();

    // First key, index 0 of AllKeys. A misspelt constant does not compile, while a misspelt string
    // does and is simply another key, so use the constant at the call site. A new key has to be
    // declared above AllKeys, because the array's initializer sees only members declared before
    // it, and the array's size has to grow with it: too small a size does not compile, too large a
    // one leaves empty views at the end.
    static constexpr std::string_view TrevokAdDialog_Content_BtnReward_Text = "TrevokAdDialog_Content_BtnReward_Text";
    // The keys that begin with Orlent_Login_ take indexes 1 to 7 of AllKeys. The shared beginning
    // is only part of each string; nothing in this class splits a key at its underscores.
    static constexpr std::string_view Orlent_Login_Title = "Orlent_Login_Title";
    static constexpr std::string_view Orlent_Login_UserName_UserNameInit = "Orlent_Login_UserName_UserNameInit";
    static constexpr std::string_view Orlent_Login_Password_PasswordInit = "Orlent_Login_Password_PasswordInit";
    static constexpr std::string_view Orlent_Login_LoginButton_Text = "Orlent_Login_LoginButton_Text";
    static constexpr std::string_view Orlent_Login_QuickLoginButton_Text = "Orlent_Login_QuickLoginButton_Text";
    // Has no _Text ending, unlike the button keys on either side of it, so a key cannot be formed
    // from a button's name by a fixed pattern.
    static constexpr std::string_view Orlent_Login_FindPasswordButton = "Orlent_Login_FindPasswordButton";
    static constexpr std::string_view Orlent_Login_RegisterButton_Text = "Orlent_Login_RegisterButton_Text";
    // The keys that begin with Orlent_Register_ take indexes 8 to 12. Title, UserName_UserNameInit
    // and Password_PasswordInit also occur after Orlent_Login_; the beginning is what keeps the
    // two sets apart, so it must not be dropped from the string.
    static constexpr std::string_view Orlent_Register_Title = "Orlent_Register_Title";
    static constexpr std::string_view Orlent_Register_UserName_UserNameInit = "Orlent_Register_UserName_UserNameInit";
    static constexpr std::string_view Orlent_Register_Password_PasswordInit = "Orlent_Register_Password_PasswordInit";
    // Ends in PasswordInit like the key before it but is a key of its own, with its own text.
    static constexpr std::string_view Orlent_Register_Check_PasswordInit = "Orlent_Register_Check_PasswordInit";
    static constexpr std::string_view Orlent_Register_UserAgreement = "Orlent_Register_UserAgreement";
    static constexpr std::string_view Orlent_FindPassword_Tip = "Orlent_FindPassword_Tip";
    static constexpr std::string_view QRCodeDialog_Pos_Tip = "QRCodeDialog_Pos_Tip";
    static constexpr std::string_view Orlent_About_Title = "Orlent_About_Title";
    static constexpr std::string_view Orlent_About_FeedBackButton_Text = "Orlent_About_FeedBackButton_Text";
    static constexpr std::string_view Orlent_About_TermsButton_Text = "Orlent_About_TermsButton_Text";
    static constexpr std::string_view Orlent_About_PrivacyButton_Text = "Orlent_About_PrivacyButton_Text";
    static constexpr std::string_view GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK = "GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK";
    // The _1 is part of the name, not a count added at run time. This key and the one without a
    // suffix are independent entries, and each needs its own text in the tables.
    static constexpr std::string_view GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK_1 = "GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK_1";
    static constexpr std::string_view UI_ORLENTUI_DOLOGIN = "UI_ORLENTUI_DOLOGIN";
    static constexpr std::string_view UI_ORLENTUI_DOLOGIN_1 = "UI_ORLENTUI_DOLOGIN_1";
    // Four keys, at indexes 23 to 26: the first has no suffix and the others run from _1 to _3. So
    // the n-th of them ends in _(n-1), and there is no _0; code that builds the name from a number
    // has to treat the first one apart.
    static constexpr std::string_view UI_ORLENTUI_DOREGISTER = "UI_ORLENTUI_DOREGISTER";
    static constexpr std::string_view UI_ORLENTUI_DOREGISTER_1 = "UI_ORLENTUI_DOREGISTER_1";
    static constexpr std::string_view UI_ORLENTUI_DOREGISTER_2 = "UI_ORLENTUI_DOREGISTER_2";
    static constexpr std::string_view UI_ORLENTUI_DOREGISTER_3 = "UI_ORLENTUI_DOREGISTER_3";
    static constexpr std::string_view UI_ORLENTUI_DOCHECK = "UI_ORLENTUI_DOCHECK";
    static constexpr std::string_view LANGITEM_ONCLICK = "LANGITEM_ONCLICK";
    static constexpr std::string_view UI_MAINBOARD_ONHUNDREDBTNCLICK = "UI_MAINBOARD_ONHUNDREDBTNCLICK";
    static constexpr std::string_view UI_SETTINGDIALOG_ONCDKBTNCLICK = "UI_SETTINGDIALOG_ONCDKBTNCLICK";
    // This key and its _1 form are at indexes 31 and 32, and the SHOPDIAMONDITEM pair follows at
    // 33 and 34. The pairs differ in the middle of the name as well as in its end.
    static constexpr std::string_view SHOPBALLITEM_ONSHOPBALLCLICK = "SHOPBALLITEM_ONSHOPBALLCLICK";
    static constexpr std::string_view SHOPBALLITEM_ONSHOPBALLCLICK_1 = "SHOPBALLITEM_ONSHOPBALLCLICK_1";
    static constexpr std::string_view SHOPDIAMONDITEM_ONCLICK = "SHOPDIAMONDITEM_ONCLICK";
    static constexpr std::string_view SHOPDIAMONDITEM_ONCLICK_1 = "SHOPDIAMONDITEM_ONCLICK_1";
    static constexpr std::string_view GAME_UTILS_ADDCOINS = "GAME_UTILS_ADDCOINS";
    // Three keys, at indexes 36 to 38, with no suffix on the first and then _1 and _2.
    static constexpr std::string_view GAME_UTILS_USEDIAMOND = "GAME_UTILS_USEDIAMOND";
    static constexpr std::string_view GAME_UTILS_USEDIAMOND_1 = "GAME_UTILS_USEDIAMOND_1";
    static constexpr std::string_view GAME_UTILS_USEDIAMOND_2 = "GAME_UTILS_USEDIAMOND_2";
    static constexpr std::string_view LEVEL_UP_MAX = "LEVEL_UP_MAX";
    static constexpr std::string_view REMOVE_ADS_UNAVAILABLE = "REMOVE_ADS_UNAVAILABLE";
    static constexpr std::string_view REMOVE_ADS_ACTIVE = "REMOVE_ADS_ACTIVE";
    // The string has to match the key in the tables letter for letter, so its spelling here is
    // fixed by them; changing one side alone makes it a different key.
    static constexpr std::string_view PURCHES_SUCCESS = "PURCHES_SUCCESS";
    static constexpr std::string_view SUPER_AIM_UNAVAILABLE = "SUPER_AIM_UNAVAILABLE";
    static constexpr std::string_view SUPER_AIM_ACTIVE = "SUPER_AIM_ACTIVE";
    static constexpr std::string_view ORDER_ABNORMAL = "ORDER_ABNORMAL";
    static constexpr std::string_view SUPER_AIM_DEPLOYED = "SUPER_AIM_DEPLOYED";
    // ACTIVE is also the ending of REMOVE_ADS_ACTIVE and SUPER_AIM_ACTIVE. Keys have to be
    // compared whole; a search by ending would match all three.
    static constexpr std::string_view ACTIVE = "ACTIVE";
    static constexpr std::string_view UNLOCK = "UNLOCK";
    static constexpr std::string_view RESTORE_ABNORMAL = "RESTORE_ABNORMAL";
    static constexpr std::string_view RESTORE_SUCCESS = "RESTORE_SUCCESS";
    // Mixed-case keys begin here again after a run in capitals. Comparing string_views is
    // case-sensitive, so the small d of dialogBG and the small t of title belong to the key.
    static constexpr std::string_view ClassicOverDialog_dialogBG_title = "ClassicOverDialog_dialogBG_title";
    static constexpr std::string_view ClassicOverDialog_Score = "ClassicOverDialog_Score";
    static constexpr std::string_view ClassicOverDialog_BestScore = "ClassicOverDialog_BestScore";
    static constexpr std::string_view ClassicOverDialog_Buttons_RemoveAdsBtn_Text = "ClassicOverDialog_Buttons_RemoveAdsBtn_Text";
    static constexpr std::string_view ExplainDialog_title = "ExplainDialog_title";
    // Four items with two keys each, Name before Explain, at indexes 56 to 63. For item n the name
    // is at 54 + 2n and the explanation at 55 + 2n: item 3 has 60 and 61. Inserting a key before
    // this block shifts these numbers, so prefer the constants to indexes.
    static constexpr std::string_view ExplainDialog_Layout_Item1_Name = "ExplainDialog_Layout_Item1_Name";
    static constexpr std::string_view ExplainDialog_Layout_Item1_Explain = "ExplainDialog_Layout_Item1_Explain";
    static constexpr std::string_view ExplainDialog_Layout_Item2_Name = "ExplainDialog_Layout_Item2_Name";
    static constexpr std::string_view ExplainDialog_Layout_Item2_Explain = "ExplainDialog_Layout_Item2_Explain";
    static constexpr std::string_view ExplainDialog_Layout_Item3_Name = "ExplainDialog_Layout_Item3_Name";
    static constexpr std::string_view ExplainDialog_Layout_Item3_Explain = "ExplainDialog_Layout_Item3_Explain";
    static constexpr std::string_view ExplainDialog_Layout_Item4_Name = "ExplainDialog_Layout_Item4_Name";
    static constexpr std::string_view ExplainDialog_Layout_Item4_Explain = "ExplainDialog_Layout_Item4_Explain";
    // Success and Fail are at indexes 64 and 65; the third key that begins with LevelOverDialog_
    // is declared much further down, at index 96.
    static constexpr std::string_view LevelOverDialog_Success = "LevelOverDialog_Success";
    static constexpr std::string_view LevelOverDialog_Fail = "LevelOverDialog_Fail";
    static constexpr std::string_view MainBoard_Bottom_ClassicMode_Text = "MainBoard_Bottom_ClassicMode_Text";
    // The digits stand inside the identifier, which C++ allows; a key that began with a digit
    // could not have a constant of the same name.
    static constexpr std::string_view MainBoard_Bottom_100BallMode_Text = "MainBoard_Bottom_100BallMode_Text";
    static constexpr std::string_view PauseDialog_dialogBG_title = "PauseDialog_dialogBG_title";
    static constexpr std::string_view RevivalDialog_dialogBG_title = "RevivalDialog_dialogBG_title";
    static constexpr std::string_view RevivalDialog_dialogBG_remove = "RevivalDialog_dialogBG_remove";
    static constexpr std::string_view SettingDialog_Buttons_Sound_Text = "SettingDialog_Buttons_Sound_Text";
    static constexpr std::string_view SettingDialog_Buttons_Language_Text = "SettingDialog_Buttons_Language_Text";
    static constexpr std::string_view SettingDialog_Buttons_Cdk_Text = "SettingDialog_Buttons_Cdk_Text";
    // Contains both Cdk and CDK. The two spellings are different text in a key, so neither can be
    // changed to match the other without changing the tables too.
    static constexpr std::string_view SettingDialog_Buttons_Cdk_inputCDK_Placeholder = "SettingDialog_Buttons_Cdk_inputCDK_Placeholder";
    static constexpr std::string_view SettingDialog_Buttons_FeedBack_Text = "SettingDialog_Buttons_FeedBack_Text";
    static constexpr std::string_view ShopBoard_Top_shopText = "ShopBoard_Top_shopText";
    // Differs from the next key only in TabDiamond against TabBall, in the middle of a long name;
    // check that part when using or copying either one.
    static constexpr std::string_view ShopBoard_Center_TabGroup_TabDiamond_btn_tab_active_Label = "ShopBoard_Center_TabGroup_TabDiamond_btn_tab_active_Label";
    static constexpr std::string_view ShopBoard_Center_TabGroup_TabBall_btn_tab_active_Label = "ShopBoard_Center_TabGroup_TabBall_btn_tab_active_Label";
    // This key and the next two share everything up to Viewport_Content_ and differ only after it,
    // so a name cut to a fixed length could make them equal. string_view itself sets no such
    // limit.
    static constexpr std::string_view ShopBoard_Center_Content1_Scroll_View_Viewport_Content_topRed_Text = "ShopBoard_Center_Content1_Scroll_View_Viewport_Content_topRed_Text";
    static constexpr std::string_view ShopBoard_Center_Content1_Scroll_View_Viewport_Content_Area1_RemoveADsBtn_flag_Text = "ShopBoard_Center_Content1_Scroll_View_Viewport_Content_Area1_RemoveADsBtn_flag_Text";
    static constexpr std::string_view ShopBoard_Center_Content1_Scroll_View_Viewport_Content_Area1_SuperFocusBtn_des = "ShopBoard_Center_Content1_Scroll_View_Viewport_Content_Area1_SuperFocusBtn_des";
    static constexpr std::string_view ShopBoard_Center_Content2_ShopBallItem_UseBG_Text = "ShopBoard_Center_Content2_ShopBallItem_UseBG_Text";
    // Ends in AlreadyHadText with no underscore before Text, unlike the key above it, which ends
    // in UseBG_Text.
    static constexpr std::string_view ShopBoard_Center_Content2_ShopBallItem_AlreadyHadText = "ShopBoard_Center_Content2_ShopBallItem_AlreadyHadText";
    // Stands apart from the other keys that begin with ClassicOverDialog_: those are at indexes 51
    // to 54, this one is at 84. Keys with the same beginning are therefore not always adjacent in
    // AllKeys, and a group has to be found by its text, not by a range.
    static constexpr std::string_view ClassicOverDialog_Signed = "ClassicOverDialog_Signed";
    static constexpr std::string_view DailySignDialog_AlreadySign = "DailySignDialog_AlreadySign";
    static constexpr std::string_view Click_Enter_Level = "Click_Enter_Level";
    static constexpr std::string_view Remove_All_Cells = "Remove_All_Cells";
    static constexpr std::string_view Up_Finger_Fire = "Up_Finger_Fire";
    // At index 89, while the two other keys that begin with MainBoard_Bottom_ are at 66 and 67.
    static constexpr std::string_view MainBoard_Bottom_GravityMode_Text = "MainBoard_Bottom_GravityMode_Text";
    static constexpr std::string_view Dialog_Again = "Dialog_Again";
    static constexpr std::string_view Dialog_Home = "Dialog_Home";
    static constexpr std::string_view Dialog_Next = "Dialog_Next";
    static constexpr std::string_view Dialog_Retry = "Dialog_Retry";
    static constexpr std::string_view Dialog_Reward = "Dialog_Reward";
    static constexpr std::string_view Dialog_VideoDiamonds = "Dialog_VideoDiamonds";
    static constexpr std::string_view LevelOverDialog_Level = "LevelOverDialog_Level";
    // The keys from here to PauseDialog_SoundOff take indexes 97 to 101;
    // PauseDialog_dialogBG_title is apart from them at 68.
    static constexpr std::string_view PauseDialog_Continue = "PauseDialog_Continue";
    static constexpr std::string_view PauseDialog_Restart = "PauseDialog_Restart";
    // PauseDialog_Sound is the beginning of the next two keys, so a test by beginning would match
    // all three; they are separate texts.
    static constexpr std::string_view PauseDialog_Sound = "PauseDialog_Sound";
    static constexpr std::string_view PauseDialog_SoundOn = "PauseDialog_SoundOn";
    static constexpr std::string_view PauseDialog_SoundOff = "PauseDialog_SoundOff";
    static constexpr std::string_view RevivalDialog_Cost = "RevivalDialog_Cost";
    static constexpr std::string_view RevivalDialog_Video = "RevivalDialog_Video";
    static constexpr std::string_view RevivalDialog_GiveUp = "RevivalDialog_GiveUp";
    // Toasts of the client services and the progress store that are shown to the player.
    static constexpr std::string_view GAME_UTILS_UPUNLOCKLEVEL = "GAME_UTILS_UPUNLOCKLEVEL";
    // Index 106. The key without the suffix is directly before it at 105, where this group starts.
    static constexpr std::string_view GAME_UTILS_UPUNLOCKLEVEL_1 = "GAME_UTILS_UPUNLOCKLEVEL_1";
    static constexpr std::string_view TREVOKADDIALOG_GETREWARD = "TREVOKADDIALOG_GETREWARD";
    static constexpr std::string_view TREVOKADS_REQUESTAPI = "TREVOKADS_REQUESTAPI";
    static constexpr std::string_view GAMECLIENT_ORLENTLOGIN_BINDCARD = "GAMECLIENT_ORLENTLOGIN_BINDCARD";
    // Five keys, at indexes 110 to 114: the first without a suffix, then _1 to _4.
    // GAMECLIENT_ORLENTLOGIN_BINDCARD before them ends in the same BINDCARD but is a different
    // key.
    static constexpr std::string_view UI_ORLENTUI_DOBINDCARD = "UI_ORLENTUI_DOBINDCARD";
    static constexpr std::string_view UI_ORLENTUI_DOBINDCARD_1 = "UI_ORLENTUI_DOBINDCARD_1";
    static constexpr std::string_view UI_ORLENTUI_DOBINDCARD_2 = "UI_ORLENTUI_DOBINDCARD_2";
    static constexpr std::string_view UI_ORLENTUI_DOBINDCARD_3 = "UI_ORLENTUI_DOBINDCARD_3";
    static constexpr std::string_view UI_ORLENTUI_DOBINDCARD_4 = "UI_ORLENTUI_DOBINDCARD_4";
    static constexpr std::string_view SNSBUTTON_ONCLICK = "SNSBUTTON_ONCLICK";
    // Texts of the shop, sign-in and guide templates.
    static constexpr std::string_view ShopBoard_Restore_Text = "ShopBoard_Restore_Text";
    static constexpr std::string_view ShopBoard_WatchAD_Text = "ShopBoard_WatchAD_Text";
    static constexpr std::string_view DailySignDialog_Title = "DailySignDialog_Title";
    // Three keys here, Day, Sign and Double, end in _Text, while DailySignDialog_Title and
    // DailySignDialog_AlreadySign do not; the whole string is what counts.
    static constexpr std::string_view DailySignDialog_Day_Text = "DailySignDialog_Day_Text";
    static constexpr std::string_view DailySignDialog_Sign_Text = "DailySignDialog_Sign_Text";
    static constexpr std::string_view DailySignDialog_Double_Text = "DailySignDialog_Double_Text";
    // Last key, index 122, which makes the 123 entries of AllKeys. A key added after it goes at
    // the end of the array too, so that both keep the same order.
    static constexpr std::string_view BeginnerGuid2Dialog_Tip = "BeginnerGuid2Dialog_Tip";

    // Every key above, in declaration order.
    static constexpr std::array<std::string_view, 123> AllKeys = {
        TrevokAdDialog_Content_BtnReward_Text,
        Orlent_Login_Title,
        Orlent_Login_UserName_UserNameInit,
        Orlent_Login_Password_PasswordInit,
        Orlent_Login_LoginButton_Text,
        Orlent_Login_QuickLoginButton_Text,
        Orlent_Login_FindPasswordButton,
        Orlent_Login_RegisterButton_Text,
        Orlent_Register_Title,
        Orlent_Register_UserName_UserNameInit,
        Orlent_Register_Password_PasswordInit,
        Orlent_Register_Check_PasswordInit,
        Orlent_Register_UserAgreement,
        Orlent_FindPassword_Tip,
        QRCodeDialog_Pos_Tip,
        Orlent_About_Title,
        Orlent_About_FeedBackButton_Text,
        Orlent_About_TermsButton_Text,
        Orlent_About_PrivacyButton_Text,
        GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK,
        GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK_1,
        UI_ORLENTUI_DOLOGIN,
        UI_ORLENTUI_DOLOGIN_1,
        UI_ORLENTUI_DOREGISTER,
        UI_ORLENTUI_DOREGISTER_1,
        UI_ORLENTUI_DOREGISTER_2,
        UI_ORLENTUI_DOREGISTER_3,
        UI_ORLENTUI_DOCHECK,
        LANGITEM_ONCLICK,
        UI_MAINBOARD_ONHUNDREDBTNCLICK,
        UI_SETTINGDIALOG_ONCDKBTNCLICK,
        SHOPBALLITEM_ONSHOPBALLCLICK,
        SHOPBALLITEM_ONSHOPBALLCLICK_1,
        SHOPDIAMONDITEM_ONCLICK,
        SHOPDIAMONDITEM_ONCLICK_1,
        GAME_UTILS_ADDCOINS,
        GAME_UTILS_USEDIAMOND,
        GAME_UTILS_USEDIAMOND_1,
        GAME_UTILS_USEDIAMOND_2,
        LEVEL_UP_MAX,
        REMOVE_ADS_UNAVAILABLE,
        REMOVE_ADS_ACTIVE,
        PURCHES_SUCCESS,
        SUPER_AIM_UNAVAILABLE,
        SUPER_AIM_ACTIVE,
        ORDER_ABNORMAL,
        SUPER_AIM_DEPLOYED,
        ACTIVE,
        UNLOCK,
        RESTORE_ABNORMAL,
        RESTORE_SUCCESS,
        ClassicOverDialog_dialogBG_title,
        ClassicOverDialog_Score,
        ClassicOverDialog_BestScore,
        ClassicOverDialog_Buttons_RemoveAdsBtn_Text,
        ExplainDialog_title,
        ExplainDialog_Layout_Item1_Name,
        ExplainDialog_Layout_Item1_Explain,
        ExplainDialog_Layout_Item2_Name,
        ExplainDialog_Layout_Item2_Explain,
        ExplainDialog_Layout_Item3_Name,
        ExplainDialog_Layout_Item3_Explain,
        ExplainDialog_Layout_Item4_Name,
        ExplainDialog_Layout_Item4_Explain,
        LevelOverDialog_Success,
        LevelOverDialog_Fail,
        MainBoard_Bottom_ClassicMode_Text,
        MainBoard_Bottom_100BallMode_Text,
        PauseDialog_dialogBG_title,
        RevivalDialog_dialogBG_title,
        RevivalDialog_dialogBG_remove,
        SettingDialog_Buttons_Sound_Text,
        SettingDialog_Buttons_Language_Text,
        SettingDialog_Buttons_Cdk_Text,
        SettingDialog_Buttons_Cdk_inputCDK_Placeholder,
        SettingDialog_Buttons_FeedBack_Text,
        ShopBoard_Top_shopText,
        ShopBoard_Center_TabGroup_TabDiamond_btn_tab_active_Label,
        ShopBoard_Center_TabGroup_TabBall_btn_tab_active_Label,
        ShopBoard_Center_Content1_Scroll_View_Viewport_Content_topRed_Text,
        ShopBoard_Center_Content1_Scroll_View_Viewport_Content_Area1_RemoveADsBtn_flag_Text,
        ShopBoard_Center_Content1_Scroll_View_Viewport_Content_Area1_SuperFocusBtn_des,
        ShopBoard_Center_Content2_ShopBallItem_UseBG_Text,
        ShopBoard_Center_Content2_ShopBallItem_AlreadyHadText,
        ClassicOverDialog_Signed,
        DailySignDialog_AlreadySign,
        Click_Enter_Level,
        Remove_All_Cells,
        Up_Finger_Fire,
        MainBoard_Bottom_GravityMode_Text,
        Dialog_Again,
        Dialog_Home,
        Dialog_Next,
        Dialog_Retry,
        Dialog_Reward,
        Dialog_VideoDiamonds,
        LevelOverDialog_Level,
        PauseDialog_Continue,
        PauseDialog_Restart,
        PauseDialog_Sound,
        PauseDialog_SoundOn,
        PauseDialog_SoundOff,
        RevivalDialog_Cost,
        RevivalDialog_Video,
        RevivalDialog_GiveUp,
        GAME_UTILS_UPUNLOCKLEVEL,
        GAME_UTILS_UPUNLOCKLEVEL_1,
        TREVOKADDIALOG_GETREWARD,
        TREVOKADS_REQUESTAPI,
        GAMECLIENT_ORLENTLOGIN_BINDCARD,
        UI_ORLENTUI_DOBINDCARD,
        UI_ORLENTUI_DOBINDCARD_1,
        UI_ORLENTUI_DOBINDCARD_2,
        UI_ORLENTUI_DOBINDCARD_3,
        UI_ORLENTUI_DOBINDCARD_4,
        SNSBUTTON_ONCLICK,
        ShopBoard_Restore_Text,
        ShopBoard_WatchAD_Text,
        DailySignDialog_Title,
        DailySignDialog_Day_Text,
        DailySignDialog_Sign_Text,
        DailySignDialog_Double_Text,
        BeginnerGuid2Dialog_Tip,
};
};

}  // namespace framework::localization
