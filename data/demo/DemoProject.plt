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
							},
							{
								"type": 324,
								"properties": {
									"65536": "Drag the top-right corner down (or press Tab) to edit this page.",
									"3014656": 18,
									"655360": 1,
									"786432": false,
									"196608": "HINT",
									"3735552": 0
								},
								"bounds": [
									40.0,
									140.0,
									940.0,
									172.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 2
							},
							{
								"type": 327,
								"properties": {
									"196608": "BUTTONS_FRAME",
									"655360": 1
								},
								"bounds": [
									32.0,
									200.0,
									648.0,
									560.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 3
							},
							{
								"type": 324,
								"properties": {
									"65536": "BUTTONS",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "BUTTONS_CAPTION",
									"3735552": 0
								},
								"bounds": [
									48.0,
									208.0,
									348.0,
									240.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 4
							},
							{
								"type": 320,
								"properties": {
									"196608": "BUTTON_1",
									"131072": "/demo/button/1",
									"1441792": false,
									"3932160": "PUSH 1",
									"655360": 0,
									"2293760": "1",
									"2424832": "36"
								},
								"bounds": [
									56.0,
									256.0,
									184.0,
									384.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 5
							},
							{
								"type": 320,
								"properties": {
									"196608": "BUTTON_2",
									"131072": "/demo/button/2",
									"1441792": false,
									"3932160": "PUSH 2",
									"655360": 0,
									"2293760": "1",
									"2424832": "37"
								},
								"bounds": [
									200.0,
									256.0,
									328.0,
									384.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 6
							},
							{
								"type": 320,
								"properties": {
									"196608": "BUTTON_3",
									"131072": "/demo/button/3",
									"1441792": false,
									"3932160": "PUSH 3",
									"655360": 0,
									"2293760": "1",
									"2424832": "38"
								},
								"bounds": [
									344.0,
									256.0,
									472.0,
									384.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 7
							},
							{
								"type": 320,
								"properties": {
									"196608": "BUTTON_4",
									"131072": "/demo/button/4",
									"1441792": false,
									"3932160": "PUSH 4",
									"655360": 0,
									"2293760": "1",
									"2424832": "39"
								},
								"bounds": [
									488.0,
									256.0,
									616.0,
									384.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 8
							},
							{
								"type": 320,
								"properties": {
									"196608": "BUTTON_5",
									"131072": "/demo/button/5",
									"1441792": true,
									"3932160": "TOGGLE 5",
									"655360": 2,
									"2293760": "1",
									"2424832": "40"
								},
								"bounds": [
									56.0,
									400.0,
									184.0,
									528.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 9
							},
							{
								"type": 320,
								"properties": {
									"196608": "BUTTON_6",
									"131072": "/demo/button/6",
									"1441792": true,
									"3932160": "TOGGLE 6",
									"655360": 2,
									"2293760": "1",
									"2424832": "41"
								},
								"bounds": [
									200.0,
									400.0,
									328.0,
									528.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 10
							},
							{
								"type": 320,
								"properties": {
									"196608": "BUTTON_7",
									"131072": "/demo/button/7",
									"1441792": true,
									"3932160": "TOGGLE 7",
									"655360": 2,
									"2293760": "1",
									"2424832": "42"
								},
								"bounds": [
									344.0,
									400.0,
									472.0,
									528.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 11
							},
							{
								"type": 320,
								"properties": {
									"196608": "BUTTON_8",
									"131072": "/demo/button/8",
									"1441792": true,
									"3932160": "TOGGLE 8",
									"655360": 2,
									"2293760": "1",
									"2424832": "43"
								},
								"bounds": [
									488.0,
									400.0,
									616.0,
									528.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 12
							},
							{
								"type": 327,
								"properties": {
									"196608": "DIALS_FRAME",
									"655360": 1
								},
								"bounds": [
									680.0,
									200.0,
									1296.0,
									560.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 13
							},
							{
								"type": 324,
								"properties": {
									"65536": "DIALS",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "DIALS_CAPTION",
									"3735552": 0
								},
								"bounds": [
									696.0,
									208.0,
									996.0,
									240.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 14
							},
							{
								"type": 322,
								"properties": {
									"196608": "DIAL_1",
									"131072": "/demo/dial/1",
									"655360": 0,
									"4390912": true,
									"2293760": "1",
									"2359296": "20"
								},
								"bounds": [
									704.0,
									272.0,
									832.0,
									400.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 15
							},
							{
								"type": 324,
								"properties": {
									"65536": "CC 20",
									"3014656": 16,
									"655360": 1,
									"786432": false,
									"196608": "DIAL_CAPTION_1",
									"3735552": 1
								},
								"bounds": [
									704.0,
									416.0,
									832.0,
									448.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 16
							},
							{
								"type": 322,
								"properties": {
									"196608": "DIAL_2",
									"131072": "/demo/dial/2",
									"655360": 3,
									"4390912": true,
									"2293760": "1",
									"2359296": "21"
								},
								"bounds": [
									848.0,
									272.0,
									976.0,
									400.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 17
							},
							{
								"type": 324,
								"properties": {
									"65536": "CC 21",
									"3014656": 16,
									"655360": 1,
									"786432": false,
									"196608": "DIAL_CAPTION_2",
									"3735552": 1
								},
								"bounds": [
									848.0,
									416.0,
									976.0,
									448.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 18
							},
							{
								"type": 322,
								"properties": {
									"196608": "DIAL_3",
									"131072": "/demo/dial/3",
									"655360": 5,
									"4390912": true,
									"2293760": "1",
									"2359296": "22"
								},
								"bounds": [
									992.0,
									272.0,
									1120.0,
									400.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 19
							},
							{
								"type": 324,
								"properties": {
									"65536": "CC 22",
									"3014656": 16,
									"655360": 1,
									"786432": false,
									"196608": "DIAL_CAPTION_3",
									"3735552": 1
								},
								"bounds": [
									992.0,
									416.0,
									1120.0,
									448.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 20
							},
							{
								"type": 322,
								"properties": {
									"196608": "DIAL_4",
									"131072": "/demo/dial/4",
									"655360": 6,
									"4390912": true,
									"2293760": "1",
									"2359296": "23"
								},
								"bounds": [
									1136.0,
									272.0,
									1264.0,
									400.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 21
							},
							{
								"type": 324,
								"properties": {
									"65536": "CC 23",
									"3014656": 16,
									"655360": 1,
									"786432": false,
									"196608": "DIAL_CAPTION_4",
									"3735552": 1
								},
								"bounds": [
									1136.0,
									416.0,
									1264.0,
									448.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 22
							},
							{
								"type": 320,
								"properties": {
									"196608": "FX_1",
									"131072": "/demo/fx/1",
									"1441792": true,
									"720896": 1,
									"3932160": "FX 1",
									"655360": 0
								},
								"bounds": [
									720.0,
									464.0,
									800.0,
									544.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 23
							},
							{
								"type": 320,
								"properties": {
									"196608": "FX_2",
									"131072": "/demo/fx/2",
									"1441792": true,
									"720896": 1,
									"3932160": "FX 2",
									"655360": 3
								},
								"bounds": [
									864.0,
									464.0,
									944.0,
									544.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 24
							},
							{
								"type": 320,
								"properties": {
									"196608": "FX_3",
									"131072": "/demo/fx/3",
									"1441792": true,
									"720896": 1,
									"3932160": "FX 3",
									"655360": 5
								},
								"bounds": [
									1008.0,
									464.0,
									1088.0,
									544.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 25
							},
							{
								"type": 320,
								"properties": {
									"196608": "FX_4",
									"131072": "/demo/fx/4",
									"1441792": true,
									"720896": 1,
									"3932160": "FX 4",
									"655360": 6
								},
								"bounds": [
									1152.0,
									464.0,
									1232.0,
									544.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 26
							},
							{
								"type": 327,
								"properties": {
									"196608": "PAD_FRAME",
									"655360": 1
								},
								"bounds": [
									1328.0,
									200.0,
									1888.0,
									960.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 27
							},
							{
								"type": 324,
								"properties": {
									"65536": "XY PAD",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "PAD_CAPTION",
									"3735552": 0
								},
								"bounds": [
									1344.0,
									208.0,
									1644.0,
									240.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 28
							},
							{
								"type": 323,
								"properties": {
									"196608": "PAD",
									"131072": "/demo/pad/x",
									"131073": "/demo/pad/y",
									"131074": "/demo/pad/touched",
									"655360": 7
								},
								"bounds": [
									1360.0,
									256.0,
									1856.0,
									928.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 29
							},
							{
								"type": 327,
								"properties": {
									"196608": "SLIDERS_FRAME",
									"655360": 1
								},
								"bounds": [
									32.0,
									592.0,
									1296.0,
									960.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 30
							},
							{
								"type": 324,
								"properties": {
									"65536": "SLIDERS",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "SLIDERS_CAPTION",
									"3735552": 0
								},
								"bounds": [
									48.0,
									600.0,
									348.0,
									632.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 31
							},
							{
								"type": 321,
								"properties": {
									"196608": "SLIDER_1",
									"131072": "/demo/slider/1",
									"655360": 0,
									"2293760": "1",
									"2359296": "1"
								},
								"bounds": [
									56.0,
									648.0,
									120.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 32
							},
							{
								"type": 321,
								"properties": {
									"196608": "SLIDER_2",
									"131072": "/demo/slider/2",
									"655360": 2,
									"2293760": "1",
									"2359296": "2"
								},
								"bounds": [
									136.0,
									648.0,
									200.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 33
							},
							{
								"type": 321,
								"properties": {
									"196608": "SLIDER_3",
									"131072": "/demo/slider/3",
									"655360": 3,
									"2293760": "1",
									"2359296": "3"
								},
								"bounds": [
									216.0,
									648.0,
									280.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 34
							},
							{
								"type": 321,
								"properties": {
									"196608": "SLIDER_4",
									"131072": "/demo/slider/4",
									"655360": 5,
									"2293760": "1",
									"2359296": "4"
								},
								"bounds": [
									296.0,
									648.0,
									360.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 35
							},
							{
								"type": 321,
								"properties": {
									"196608": "SLIDER_5",
									"131072": "/demo/slider/5",
									"655360": 0,
									"2293760": "1",
									"2359296": "5"
								},
								"bounds": [
									376.0,
									648.0,
									440.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 36
							},
							{
								"type": 321,
								"properties": {
									"196608": "SLIDER_6",
									"131072": "/demo/slider/6",
									"655360": 2,
									"2293760": "1",
									"2359296": "6"
								},
								"bounds": [
									456.0,
									648.0,
									520.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 37
							},
							{
								"type": 321,
								"properties": {
									"196608": "SLIDER_7",
									"131072": "/demo/slider/7",
									"655360": 3,
									"2293760": "1",
									"2359296": "7"
								},
								"bounds": [
									536.0,
									648.0,
									600.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 38
							},
							{
								"type": 321,
								"properties": {
									"196608": "SLIDER_8",
									"131072": "/demo/slider/8",
									"655360": 5,
									"2293760": "1",
									"2359296": "8"
								},
								"bounds": [
									616.0,
									648.0,
									680.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 39
							},
							{
								"type": 321,
								"properties": {
									"196608": "CROSSFADER",
									"131072": "/demo/crossfader",
									"1835008": true,
									"1507328": true,
									"655360": 6
								},
								"bounds": [
									712.0,
									648.0,
									1272.0,
									712.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 40
							},
							{
								"type": 326,
								"properties": {
									"196608": "GRID",
									"131072": "/demo/grid",
									"2097152": 8,
									"2162688": 2,
									"1441792": true,
									"655360": 3
								},
								"bounds": [
									712.0,
									736.0,
									1272.0,
									936.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 41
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
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "MIXER",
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
									"65536": "Eight channel strips: level, pan, mute and solo. /demo/mixer/<n>/...",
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
							},
							{
								"type": 327,
								"properties": {
									"196608": "STRIP_1",
									"655360": 1
								},
								"bounds": [
									40.0,
									160.0,
									256.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 2
							},
							{
								"type": 324,
								"properties": {
									"65536": "CH 1",
									"3014656": 24,
									"655360": 4,
									"786432": false,
									"196608": "STRIP_LABEL_1",
									"3735552": 1
								},
								"bounds": [
									48.0,
									168.0,
									248.0,
									208.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 3
							},
							{
								"type": 322,
								"properties": {
									"196608": "PAN_1",
									"131072": "/demo/mixer/1/pan",
									"655360": 5,
									"4390912": true
								},
								"bounds": [
									84.0,
									216.0,
									212.0,
									344.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 4
							},
							{
								"type": 321,
								"properties": {
									"196608": "LEVEL_1",
									"131072": "/demo/mixer/1/level",
									"655360": 0,
									"2293760": "2",
									"2359296": "1"
								},
								"bounds": [
									108.0,
									360.0,
									188.0,
									840.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 5
							},
							{
								"type": 320,
								"properties": {
									"196608": "MUTE_1",
									"131072": "/demo/mixer/1/mute",
									"1441792": true,
									"3932160": "MUTE",
									"655360": 8
								},
								"bounds": [
									56.0,
									856.0,
									144.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 6
							},
							{
								"type": 320,
								"properties": {
									"196608": "SOLO_1",
									"131072": "/demo/mixer/1/solo",
									"1441792": true,
									"3932160": "SOLO",
									"655360": 6
								},
								"bounds": [
									152.0,
									856.0,
									240.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 7
							},
							{
								"type": 327,
								"properties": {
									"196608": "STRIP_2",
									"655360": 1
								},
								"bounds": [
									272.0,
									160.0,
									488.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 8
							},
							{
								"type": 324,
								"properties": {
									"65536": "CH 2",
									"3014656": 24,
									"655360": 4,
									"786432": false,
									"196608": "STRIP_LABEL_2",
									"3735552": 1
								},
								"bounds": [
									280.0,
									168.0,
									480.0,
									208.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 9
							},
							{
								"type": 322,
								"properties": {
									"196608": "PAN_2",
									"131072": "/demo/mixer/2/pan",
									"655360": 5,
									"4390912": true
								},
								"bounds": [
									316.0,
									216.0,
									444.0,
									344.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 10
							},
							{
								"type": 321,
								"properties": {
									"196608": "LEVEL_2",
									"131072": "/demo/mixer/2/level",
									"655360": 0,
									"2293760": "2",
									"2359296": "2"
								},
								"bounds": [
									340.0,
									360.0,
									420.0,
									840.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 11
							},
							{
								"type": 320,
								"properties": {
									"196608": "MUTE_2",
									"131072": "/demo/mixer/2/mute",
									"1441792": true,
									"3932160": "MUTE",
									"655360": 8
								},
								"bounds": [
									288.0,
									856.0,
									376.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 12
							},
							{
								"type": 320,
								"properties": {
									"196608": "SOLO_2",
									"131072": "/demo/mixer/2/solo",
									"1441792": true,
									"3932160": "SOLO",
									"655360": 6
								},
								"bounds": [
									384.0,
									856.0,
									472.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 13
							},
							{
								"type": 327,
								"properties": {
									"196608": "STRIP_3",
									"655360": 1
								},
								"bounds": [
									504.0,
									160.0,
									720.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 14
							},
							{
								"type": 324,
								"properties": {
									"65536": "CH 3",
									"3014656": 24,
									"655360": 4,
									"786432": false,
									"196608": "STRIP_LABEL_3",
									"3735552": 1
								},
								"bounds": [
									512.0,
									168.0,
									712.0,
									208.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 15
							},
							{
								"type": 322,
								"properties": {
									"196608": "PAN_3",
									"131072": "/demo/mixer/3/pan",
									"655360": 5,
									"4390912": true
								},
								"bounds": [
									548.0,
									216.0,
									676.0,
									344.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 16
							},
							{
								"type": 321,
								"properties": {
									"196608": "LEVEL_3",
									"131072": "/demo/mixer/3/level",
									"655360": 0,
									"2293760": "2",
									"2359296": "3"
								},
								"bounds": [
									572.0,
									360.0,
									652.0,
									840.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 17
							},
							{
								"type": 320,
								"properties": {
									"196608": "MUTE_3",
									"131072": "/demo/mixer/3/mute",
									"1441792": true,
									"3932160": "MUTE",
									"655360": 8
								},
								"bounds": [
									520.0,
									856.0,
									608.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 18
							},
							{
								"type": 320,
								"properties": {
									"196608": "SOLO_3",
									"131072": "/demo/mixer/3/solo",
									"1441792": true,
									"3932160": "SOLO",
									"655360": 6
								},
								"bounds": [
									616.0,
									856.0,
									704.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 19
							},
							{
								"type": 327,
								"properties": {
									"196608": "STRIP_4",
									"655360": 1
								},
								"bounds": [
									736.0,
									160.0,
									952.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 20
							},
							{
								"type": 324,
								"properties": {
									"65536": "CH 4",
									"3014656": 24,
									"655360": 4,
									"786432": false,
									"196608": "STRIP_LABEL_4",
									"3735552": 1
								},
								"bounds": [
									744.0,
									168.0,
									944.0,
									208.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 21
							},
							{
								"type": 322,
								"properties": {
									"196608": "PAN_4",
									"131072": "/demo/mixer/4/pan",
									"655360": 5,
									"4390912": true
								},
								"bounds": [
									780.0,
									216.0,
									908.0,
									344.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 22
							},
							{
								"type": 321,
								"properties": {
									"196608": "LEVEL_4",
									"131072": "/demo/mixer/4/level",
									"655360": 0,
									"2293760": "2",
									"2359296": "4"
								},
								"bounds": [
									804.0,
									360.0,
									884.0,
									840.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 23
							},
							{
								"type": 320,
								"properties": {
									"196608": "MUTE_4",
									"131072": "/demo/mixer/4/mute",
									"1441792": true,
									"3932160": "MUTE",
									"655360": 8
								},
								"bounds": [
									752.0,
									856.0,
									840.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 24
							},
							{
								"type": 320,
								"properties": {
									"196608": "SOLO_4",
									"131072": "/demo/mixer/4/solo",
									"1441792": true,
									"3932160": "SOLO",
									"655360": 6
								},
								"bounds": [
									848.0,
									856.0,
									936.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 25
							},
							{
								"type": 327,
								"properties": {
									"196608": "STRIP_5",
									"655360": 1
								},
								"bounds": [
									968.0,
									160.0,
									1184.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 26
							},
							{
								"type": 324,
								"properties": {
									"65536": "CH 5",
									"3014656": 24,
									"655360": 4,
									"786432": false,
									"196608": "STRIP_LABEL_5",
									"3735552": 1
								},
								"bounds": [
									976.0,
									168.0,
									1176.0,
									208.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 27
							},
							{
								"type": 322,
								"properties": {
									"196608": "PAN_5",
									"131072": "/demo/mixer/5/pan",
									"655360": 5,
									"4390912": true
								},
								"bounds": [
									1012.0,
									216.0,
									1140.0,
									344.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 28
							},
							{
								"type": 321,
								"properties": {
									"196608": "LEVEL_5",
									"131072": "/demo/mixer/5/level",
									"655360": 0,
									"2293760": "2",
									"2359296": "5"
								},
								"bounds": [
									1036.0,
									360.0,
									1116.0,
									840.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 29
							},
							{
								"type": 320,
								"properties": {
									"196608": "MUTE_5",
									"131072": "/demo/mixer/5/mute",
									"1441792": true,
									"3932160": "MUTE",
									"655360": 8
								},
								"bounds": [
									984.0,
									856.0,
									1072.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 30
							},
							{
								"type": 320,
								"properties": {
									"196608": "SOLO_5",
									"131072": "/demo/mixer/5/solo",
									"1441792": true,
									"3932160": "SOLO",
									"655360": 6
								},
								"bounds": [
									1080.0,
									856.0,
									1168.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 31
							},
							{
								"type": 327,
								"properties": {
									"196608": "STRIP_6",
									"655360": 1
								},
								"bounds": [
									1200.0,
									160.0,
									1416.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 32
							},
							{
								"type": 324,
								"properties": {
									"65536": "CH 6",
									"3014656": 24,
									"655360": 4,
									"786432": false,
									"196608": "STRIP_LABEL_6",
									"3735552": 1
								},
								"bounds": [
									1208.0,
									168.0,
									1408.0,
									208.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 33
							},
							{
								"type": 322,
								"properties": {
									"196608": "PAN_6",
									"131072": "/demo/mixer/6/pan",
									"655360": 5,
									"4390912": true
								},
								"bounds": [
									1244.0,
									216.0,
									1372.0,
									344.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 34
							},
							{
								"type": 321,
								"properties": {
									"196608": "LEVEL_6",
									"131072": "/demo/mixer/6/level",
									"655360": 0,
									"2293760": "2",
									"2359296": "6"
								},
								"bounds": [
									1268.0,
									360.0,
									1348.0,
									840.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 35
							},
							{
								"type": 320,
								"properties": {
									"196608": "MUTE_6",
									"131072": "/demo/mixer/6/mute",
									"1441792": true,
									"3932160": "MUTE",
									"655360": 8
								},
								"bounds": [
									1216.0,
									856.0,
									1304.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 36
							},
							{
								"type": 320,
								"properties": {
									"196608": "SOLO_6",
									"131072": "/demo/mixer/6/solo",
									"1441792": true,
									"3932160": "SOLO",
									"655360": 6
								},
								"bounds": [
									1312.0,
									856.0,
									1400.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 37
							},
							{
								"type": 327,
								"properties": {
									"196608": "STRIP_7",
									"655360": 1
								},
								"bounds": [
									1432.0,
									160.0,
									1648.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 38
							},
							{
								"type": 324,
								"properties": {
									"65536": "CH 7",
									"3014656": 24,
									"655360": 4,
									"786432": false,
									"196608": "STRIP_LABEL_7",
									"3735552": 1
								},
								"bounds": [
									1440.0,
									168.0,
									1640.0,
									208.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 39
							},
							{
								"type": 322,
								"properties": {
									"196608": "PAN_7",
									"131072": "/demo/mixer/7/pan",
									"655360": 5,
									"4390912": true
								},
								"bounds": [
									1476.0,
									216.0,
									1604.0,
									344.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 40
							},
							{
								"type": 321,
								"properties": {
									"196608": "LEVEL_7",
									"131072": "/demo/mixer/7/level",
									"655360": 0,
									"2293760": "2",
									"2359296": "7"
								},
								"bounds": [
									1500.0,
									360.0,
									1580.0,
									840.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 41
							},
							{
								"type": 320,
								"properties": {
									"196608": "MUTE_7",
									"131072": "/demo/mixer/7/mute",
									"1441792": true,
									"3932160": "MUTE",
									"655360": 8
								},
								"bounds": [
									1448.0,
									856.0,
									1536.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 42
							},
							{
								"type": 320,
								"properties": {
									"196608": "SOLO_7",
									"131072": "/demo/mixer/7/solo",
									"1441792": true,
									"3932160": "SOLO",
									"655360": 6
								},
								"bounds": [
									1544.0,
									856.0,
									1632.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 43
							},
							{
								"type": 327,
								"properties": {
									"196608": "STRIP_8",
									"655360": 1
								},
								"bounds": [
									1664.0,
									160.0,
									1880.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 44
							},
							{
								"type": 324,
								"properties": {
									"65536": "CH 8",
									"3014656": 24,
									"655360": 4,
									"786432": false,
									"196608": "STRIP_LABEL_8",
									"3735552": 1
								},
								"bounds": [
									1672.0,
									168.0,
									1872.0,
									208.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 45
							},
							{
								"type": 322,
								"properties": {
									"196608": "PAN_8",
									"131072": "/demo/mixer/8/pan",
									"655360": 5,
									"4390912": true
								},
								"bounds": [
									1708.0,
									216.0,
									1836.0,
									344.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 46
							},
							{
								"type": 321,
								"properties": {
									"196608": "LEVEL_8",
									"131072": "/demo/mixer/8/level",
									"655360": 0,
									"2293760": "2",
									"2359296": "8"
								},
								"bounds": [
									1732.0,
									360.0,
									1812.0,
									840.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 47
							},
							{
								"type": 320,
								"properties": {
									"196608": "MUTE_8",
									"131072": "/demo/mixer/8/mute",
									"1441792": true,
									"3932160": "MUTE",
									"655360": 8
								},
								"bounds": [
									1680.0,
									856.0,
									1768.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 48
							},
							{
								"type": 320,
								"properties": {
									"196608": "SOLO_8",
									"131072": "/demo/mixer/8/solo",
									"1441792": true,
									"3932160": "SOLO",
									"655360": 6
								},
								"bounds": [
									1776.0,
									856.0,
									1864.0,
									920.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 49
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
						"uiOrder": 2,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PADS",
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
									"65536": "Sixteen pads on MIDI notes 36 to 51, a pad for two effect parameters and keys on notes 48 to 83.",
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
							},
							{
								"type": 326,
								"properties": {
									"196608": "DRUMS",
									"131072": "/demo/drums",
									"2097152": 4,
									"2162688": 4,
									"655360": 2,
									"2293760": "10",
									"2424832": "36",
									"2031616": 8.0
								},
								"bounds": [
									40.0,
									160.0,
									880.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 2
							},
							{
								"type": 323,
								"properties": {
									"196608": "EFFECT",
									"131072": "/demo/effect/x",
									"131073": "/demo/effect/y",
									"131074": "/demo/effect/touched",
									"655360": 7
								},
								"bounds": [
									920.0,
									160.0,
									1880.0,
									560.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 3
							},
							{
								"type": 320,
								"properties": {
									"196608": "HOLD",
									"131072": "/demo/effect/hold",
									"1441792": true,
									"3932160": "HOLD",
									"655360": 3,
									"720896": 0
								},
								"bounds": [
									920.0,
									840.0,
									1136.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 4
							},
							{
								"type": 320,
								"properties": {
									"196608": "FREEZE",
									"131072": "/demo/effect/freeze",
									"1441792": true,
									"3932160": "FREEZE",
									"655360": 5,
									"720896": 0
								},
								"bounds": [
									1168.0,
									840.0,
									1384.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 5
							},
							{
								"type": 320,
								"properties": {
									"196608": "REVERSE",
									"131072": "/demo/effect/reverse",
									"1441792": true,
									"3932160": "REVERSE",
									"655360": 6,
									"720896": 0
								},
								"bounds": [
									1416.0,
									840.0,
									1632.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 6
							},
							{
								"type": 320,
								"properties": {
									"196608": "RESET",
									"131072": "/demo/effect/reset",
									"1441792": false,
									"3932160": "RESET",
									"655360": 0,
									"720896": 1
								},
								"bounds": [
									1664.0,
									840.0,
									1880.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 7
							},
							{
								"type": 330,
								"properties": {
									"196608": "KEYS",
									"131072": "/demo/keys",
									"2097152": 21,
									"2293760": "1",
									"2424832": "48",
									"655360": 2
								},
								"bounds": [
									920.0,
									600.0,
									1880.0,
									800.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 8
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
						"uiOrder": 3,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "SEQUENCER",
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
									"65536": "Sixteen steps on eight tracks; step n of the grid sends on /demo/steps/n.",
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
							},
							{
								"type": 326,
								"properties": {
									"196608": "STEPS",
									"131072": "/demo/steps",
									"2097152": 16,
									"2162688": 8,
									"1441792": true,
									"655360": 3,
									"2031616": 4.0
								},
								"bounds": [
									200.0,
									160.0,
									1880.0,
									960.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 2
							},
							{
								"type": 324,
								"properties": {
									"65536": "TRACK 1",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "TRACK_1",
									"3735552": 0
								},
								"bounds": [
									40.0,
									160.0,
									190.0,
									260.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 3
							},
							{
								"type": 324,
								"properties": {
									"65536": "TRACK 2",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "TRACK_2",
									"3735552": 0
								},
								"bounds": [
									40.0,
									260.0,
									190.0,
									360.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 4
							},
							{
								"type": 324,
								"properties": {
									"65536": "TRACK 3",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "TRACK_3",
									"3735552": 0
								},
								"bounds": [
									40.0,
									360.0,
									190.0,
									460.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 5
							},
							{
								"type": 324,
								"properties": {
									"65536": "TRACK 4",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "TRACK_4",
									"3735552": 0
								},
								"bounds": [
									40.0,
									460.0,
									190.0,
									560.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 6
							},
							{
								"type": 324,
								"properties": {
									"65536": "TRACK 5",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "TRACK_5",
									"3735552": 0
								},
								"bounds": [
									40.0,
									560.0,
									190.0,
									660.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 7
							},
							{
								"type": 324,
								"properties": {
									"65536": "TRACK 6",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "TRACK_6",
									"3735552": 0
								},
								"bounds": [
									40.0,
									660.0,
									190.0,
									760.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 8
							},
							{
								"type": 324,
								"properties": {
									"65536": "TRACK 7",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "TRACK_7",
									"3735552": 0
								},
								"bounds": [
									40.0,
									760.0,
									190.0,
									860.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 9
							},
							{
								"type": 324,
								"properties": {
									"65536": "TRACK 8",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "TRACK_8",
									"3735552": 0
								},
								"bounds": [
									40.0,
									860.0,
									190.0,
									960.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 10
							},
							{
								"type": 321,
								"properties": {
									"196608": "TEMPO",
									"131072": "/demo/tempo",
									"1835008": true,
									"655360": 0,
									"4390912": true
								},
								"bounds": [
									200.0,
									968.0,
									1880.0,
									1016.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 11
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
						"uiOrder": 4,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "SCENES",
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
									"65536": "Radio buttons: one scene at a time. Pages 6 to 32 are free for your own layouts.",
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
							},
							{
								"type": 326,
								"properties": {
									"196608": "SCENES",
									"131072": "/demo/scene",
									"2097152": 8,
									"2162688": 2,
									"1441792": true,
									"2228224": 1.0,
									"655360": 5,
									"2031616": 8.0
								},
								"bounds": [
									40.0,
									160.0,
									1880.0,
									560.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 2
							},
							{
								"type": 324,
								"properties": {
									"65536": "MACROS",
									"3014656": 20,
									"655360": 4,
									"786432": false,
									"196608": "MACROS_CAPTION",
									"3735552": 0
								},
								"bounds": [
									40.0,
									576.0,
									640.0,
									608.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 3
							},
							{
								"type": 325,
								"properties": {
									"196608": "MACROS",
									"131072": "/demo/macro",
									"2097152": 8,
									"2162688": 1,
									"655360": 0,
									"2031616": 16.0
								},
								"bounds": [
									40.0,
									616.0,
									1880.0,
									1000.0
								],
								"visible": true,
								"enabled": true,
								"uiOrder": 4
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
						"uiOrder": 5,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 6",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 6.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 6,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 7",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 7.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 7,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 8",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 8.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 8,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 9",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 9.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 9,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 10",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 10.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 10,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 11",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 11.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 11,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 12",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 12.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 12,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 13",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 13.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 13,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 14",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 14.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 14,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 15",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 15.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 15,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 16",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 16.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 16,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 17",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 17.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 17,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 18",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 18.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 18,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 19",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 19.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 19,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 20",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 20.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 20,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 21",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 21.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 21,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 22",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 22.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 22,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 23",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 23.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 23,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 24",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 24.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 24,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 25",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 25.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 25,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 26",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 26.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 26,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 27",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 27.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 27,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 28",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 28.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 28,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 29",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 29.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 29,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 30",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 30.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 30,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 31",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 31.",
									"3014656": 20,
									"655360": 1,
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
						"uiOrder": 31,
						"children": [
							{
								"type": 324,
								"properties": {
									"65536": "PAGE 32",
									"3014656": 48,
									"655360": 1,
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
									"65536": "An empty page: drag the top-right corner down to add widgets here. Select it with /Workspace/Select 32.",
									"3014656": 20,
									"655360": 1,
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
