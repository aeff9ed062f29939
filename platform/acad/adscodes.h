// The host's status codes of user input and the value types of result
// buffers, with the host's numbers.
#pragma once

// Results of the acedGet*, acedEntSel and acedSSGet functions.
#define RTNORM 5100   // normal: a value was given
#define RTNONE 5000   // Enter with nothing typed
#define RTERROR (-5001)
#define RTCAN (-5002) // cancelled (Esc)
#define RTREJ (-5003) // request rejected (invalid)
#define RTFAIL (-5004)
#define RTKWORD (-5005) // a keyword (or arbitrary text) instead of a value

// Value types of result buffers.
#define RTREAL 5001
#define RTPOINT 5002
#define RTSHORT 5003
#define RTANG 5004
#define RTSTR 5005
#define RTENAME 5006
#define RTPICKS 5007
#define RTORINT 5008
#define RT3DPOINT 5009
#define RTLONG 5010
#define RTVOID 5014
#define RTLB 5016
#define RTLE 5017
#define RTDOTE 5018
#define RTNIL 5019
#define RTDXF0 5020 // stands for group code 0 in acutBuildList
#define RTT 5021

// acedInitGet input restrictions.
#define RSG_NONULL 0x0001 // Enter is not accepted
#define RSG_NOZERO 0x0002
#define RSG_NONEG 0x0004
#define RSG_NOLIM 0x0008
#define RSG_GETZ 0x0010
#define RSG_DASH 0x0020
#define RSG_2D 0x0040
#define RSG_OTHER 0x0080 // any typed text is returned as a keyword (RTKWORD)
