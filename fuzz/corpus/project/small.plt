{
 "type": -1,
 "properties": {},
 "fileVersion": 1,
 "appVersion": "1.7.3",
 "project_specific_osc": false,
 "project_specific_osc__B": false,
 "project_specific_osc__C": false,
 "project_specific_osc__D": false,
 "project_specific_osc__E": false,
 "palette": [
  [
   1.0,
   0.4745098,
   0.023529412,
   1.0
  ],
  [
   0.37,
   0.37,
   0.37,
   1.0
  ],
  [
   1.0,
   0.09,
   0.5268,
   1.0
  ],
  [
   0.59,
   1.0,
   0.0,
   1.0
  ],
  [
   1.0,
   1.0,
   1.0,
   1.0
  ],
  [
   0.2,
   0.55,
   1.0,
   1.0
  ],
  [
   1.0,
   0.85,
   0.1,
   1.0
  ],
  [
   0.1,
   0.9,
   0.9,
   1.0
  ],
  [
   1.0,
   0.2,
   0.2,
   1.0
  ]
 ],
 "root": {
  "type": -1,
  "properties": {},
  "bounds": [
   0.0,
   0.0,
   1920.0,
   1035.0
  ],
  "visible": true,
  "enabled": true,
  "uiOrder": -2147483648,
  "children": [
   {
    "type": 3,
    "properties": {
     "3342336": 0
    },
    "bounds": [
     0.0,
     0.0,
     1920.0,
     1035.0
    ],
    "visible": true,
    "enabled": true,
    "uiOrder": 1,
    "children": [
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": true,
      "enabled": true,
      "uiOrder": 0,
      "children": [
       {
        "type": 324,
        "properties": {
         "65536": "VANTEL",
         "3014656": 48,
         "655360": 0,
         "786432": false,
         "196608": "TITLE",
         "3735552": 0
        },
        "bounds": [
         40.0,
         24.0,
         1240.0,
         88.0
        ],
        "visible": true,
        "enabled": true,
        "uiOrder": 0
       },
       {
        "type": 324,
        "properties": {
         "65536": "Every control sends OSC to 127.0.0.1:8001 and listens on port 8000. Swipe with two fingers or send /Workspace/Select to change page.",
         "3014656": 20,
         "655360": 4,
         "786432": false,
         "196608": "SUBTITLE",
         "3735552": 0
        },
        "bounds": [
         40.0,
         92.0,
         1540.0,
         128.0
        ],
        "visible": true,
        "enabled": true,
        "uiOrder": 1
       }
      ],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 1,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 2,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 3,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 4,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 5,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 6,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 7,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 8,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 9,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 10,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 11,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 12,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 13,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 14,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 15,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 16,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 17,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 18,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 19,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 20,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 21,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 22,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 23,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 24,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 25,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 26,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 27,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 28,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 29,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 30,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     },
     {
      "type": 300,
      "properties": {},
      "bounds": [
       0.0,
       0.0,
       1920.0,
       1035.0
      ],
      "visible": false,
      "enabled": true,
      "uiOrder": 31,
      "children": [],
      "transitions": [
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       },
       {
        "type": 401,
        "properties": {
         "1900544": 0.5,
         "3407872": 0.0,
         "3473408": 0.05
        }
       }
      ],
      "hotkey": -1,
      "pinWidgets": false
     }
    ],
    "overlay": {
     "type": 300,
     "properties": {},
     "bounds": [
      0.0,
      0.0,
      1920.0,
      1035.0
     ],
     "visible": true,
     "enabled": true,
     "uiOrder": 2147483647,
     "children": [],
     "transitions": [
      {
       "type": 401,
       "properties": {
        "1900544": 0.5,
        "3407872": 0.0,
        "3473408": 0.05
       }
      },
      {
       "type": 401,
       "properties": {
        "1900544": 0.5,
        "3407872": 0.0,
        "3473408": 0.05
       }
      },
      {
       "type": 401,
       "properties": {
        "1900544": 0.5,
        "3407872": 0.0,
        "3473408": 0.05
       }
      },
      {
       "type": 401,
       "properties": {
        "1900544": 0.5,
        "3407872": 0.0,
        "3473408": 0.05
       }
      }
     ],
     "hotkey": -1,
     "pinWidgets": false
    }
   }
  ],
  "gridSize": 16
 },
 "rootBounds": [
  0.0,
  0.0,
  1920.0,
  1035.0
 ],
 "sharedTextures": {},
 "sharedShaders": {}
}