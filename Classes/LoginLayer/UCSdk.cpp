/*
 * Holds the account service's start-up parameters and session state as static fields;
 * UCSdkCallback passes the former on a retry and updates the latter as answers arrive.
 */
#include "LoginLayer/UCSdk.h"

#include "Platform/Settings.h"

bool UCSdk::s_debugMode = false;
int UCSdk::s_loglevel = 2;
int UCSdk::s_cpid = 0;
int UCSdk::s_gameid = 0;
int UCSdk::s_serverid = 0;
std::string UCSdk::s_servername = "正式服";
bool UCSdk::s_enablePayHistory = true;
bool UCSdk::s_enableLogout = false;
int UCSdk::s_orientation = 1;
int UCSdk::s_loginUISwitch = 0;
bool UCSdk::s_inited = false;
int UCSdk::s_initRetryTimes = 0;
bool UCSdk::s_logined = false;
std::string UCSdk::s_sid;
bool UCSdk::s_isUCVip = false;

void UCSdk::loadSettings() {
    const platform::Settings* settings = platform::Settings::sharedSettings();
    // The ids are 0 until this has run, so it has to come before the first start-up that passes
    // them.
    s_cpid = static_cast<int>(settings->getInteger("sdk.cpid"));
    s_gameid = static_cast<int>(settings->getInteger("sdk.gameId"));
}
