#pragma once

// The message ids and status values shared with the native shell. The shell defines them;
// the client only compares them for equality, so each id and each status of a group is
// distinct. Client-to-shell ids are ID_DCE names, shell-to-client ids ID_DSE names.
struct VudaraMsgConfig {
    // Client to shell.
    static constexpr int ID_DCEGETGAMEINFO = 1001;
    static constexpr int ID_DCESETGAMEINFO = 1002;
    static constexpr int ID_DCEENTERGAME = 1003;
    static constexpr int ID_DCEGETINSTALLGAME = 1004;
    static constexpr int ID_DCEENTERENGINE = 1005;
    static constexpr int ID_DCEDELGAME = 1006;
    static constexpr int ID_DCEENTERLOBBY = 1007;
    static constexpr int ID_DCEUPDATEGAME = 1008;
    static constexpr int ID_DCERESETGAMEUPDATE = 1009;
    static constexpr int ID_DCESTARTDOWNLOAD = 1010;
    static constexpr int ID_DCEGETUSERLOGIN = 1011;
    static constexpr int ID_DCEDOWNLOAD = 1012;
    static constexpr int ID_DCESAVESTRING = 1013;
    static constexpr int ID_DCEGETCACHESTRING = 1014;

    // Shell to client.
    static constexpr int ID_DSEGAMEUPDATESTATUS = 2001;
    static constexpr int ID_DSEUPDATEGAME = 2002;
    static constexpr int ID_DSEDOWNLOADSTATUS = 2003;
    static constexpr int ID_DSEDOWNLOAD = 2004;
    static constexpr int ID_DSEGETCACHESTRING = 2005;

    // `status` of ID_DSEGAMEUPDATESTATUS.
    static constexpr int UPDATESTATUS_ENTERGAME = 0;
    static constexpr int UPDATESTATUS_NEEDDOWNLOAD = 1;
    static constexpr int UPDATESTATUS_DOWNLOAD = 2;
    static constexpr int UPDATESTATUS_DFAILED = 3;
    static constexpr int UPDATESTATUS_COMPAREDFAILED = 4;
    static constexpr int UPDATESTATUS_COMPAREFAILED = 5;
    static constexpr int UPDATESTATUS_INSTALLFAILED = 6;
    static constexpr int UPDATESTATUS_INSTALL = 7;
    static constexpr int UPDATESTATUS_INSTALLSUC = 8;

    // `code` of ID_DSEUPDATEGAME.
    static constexpr int SERVICE_UNFOUNDUPDATEFILE = 1;
    static constexpr int SERVICE_APPUPDATED = 2;

    // `status` of ID_DSEDOWNLOADSTATUS.
    static constexpr int DOWNLOAD_DOWNLOAD = 0;
    static constexpr int DOWNLOAD_INSTALLSUC = 1;
    static constexpr int DOWNLOAD_DFAILED = 2;
    static constexpr int DOWNLOAD_CHECKFAILED = 3;
    static constexpr int DOWNLOAD_INSTALLFAILED = 4;
};
