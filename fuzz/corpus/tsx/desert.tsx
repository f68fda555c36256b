<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="desert" tilewidth="64" tileheight="64"
         tilecount="4" columns="2">
 <image source="desert.png" width="128" height="128"/>
 <tile id="1">
  <properties>
   <property name="solid" type="bool" value="true"/>
   <property name="kind" value="rock"/>
  </properties>
 </tile>
</tileset>
